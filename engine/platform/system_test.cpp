// System services: only web links reach the browser; the language follows the locale.
#include "engine/platform/system.h"

#include <gtest/gtest.h>

using engine::System;

TEST(SystemTest, OnlyPlainWebLinksAreOpened) {
    std::vector<std::string> opened;
    // The handler holds a reference to the local vector, so it has to be removed before the test
    // returns.
    System::SetUrlHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(System::OpenURL("https://zorvi.app/privacy/en.html"));
    EXPECT_TRUE(System::OpenURL("http://zorvi.app/a"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.app/\"; rm -rf ~",
                            "ftp://x", "https://a b", "", "HTTPS://upper.case"})
        EXPECT_FALSE(System::OpenURL(bad)) << bad;
    System::SetUrlHandler(nullptr);
    // Refused URLs return before the handler is called, so only the two accepted ones are counted.
    EXPECT_EQ(opened.size(), 2u);
}

TEST(SystemTest, LanguageComesFromTheLocaleOrAnOverride) {
    System::OverrideLanguage({"zh", "TW"});
    EXPECT_EQ(System::SystemLanguage().language, "zh");
    EXPECT_EQ(System::SystemLanguage().country, "TW");
    // The override is static and would otherwise carry over into later tests.
    System::ClearLanguageOverride();
    EXPECT_FALSE(System::VersionName().empty());
}
