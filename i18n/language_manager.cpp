// Region, text lookup with positional parameters, flags and region-change listeners.
#include "i18n/language_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"

namespace Zorvi {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Continue after the inserted text, so a parameter that contains its own placeholder is
    // not expanded again in the same step.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

}  // namespace

std::string LanguageManager::RegionForLanguage(const std::string& language) {
    // The platform gives ISO codes ("zh", "zh_TW", "zh-Hant"); a language name ("Chinese",
    // "ChineseTraditional") is accepted too. Chinese in any script or country reads as "CN".
    const std::string lang = Lower(language);
    const std::string code = lang.substr(0, lang.find_first_of("_-"));
    static const std::pair<const char*, const char*> kCodes[] = {
        {"zh", "CN"}, {"fr", "FR"}, {"ja", "JP"}, {"ko", "KR"}};
    static const std::pair<const char*, const char*> kNames[] = {
        {"chinese", "CN"}, {"french", "FR"}, {"japanese", "JP"}, {"korean", "KR"}};
    for (const auto& [iso, region] : kCodes)
        if (code == iso) return region;
    for (const auto& [name, region] : kNames)
        if (lang.rfind(name, 0) == 0) return region;
    return "US";
}

void LanguageManager::Awake() {
    mListener.clear();
    Init();
    instance = this;
}

void LanguageManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LanguageManager::Init() {
    if (!engine::Prefs::HasKey(mKey)) InitBySystemLangauge();
    mRegion = engine::Prefs::GetString(mKey, mRegion);
    engine::Log::Info("LanguageManager.Region = " + mRegion);

    mRegionData.clear();
    mRegionTable.clear();
    for (const RegionTable& table : kRegionTables)
        mRegionData.emplace_back(std::string(table.region), table.data);
    for (const auto& [region, grid] : mRegionData) mRegionTable[region] = IndexTextGrid(*grid);
}

void LanguageManager::InitBySystemLangauge() {
    mRegion = RegionForLanguage(engine::System::SystemLanguage().language);
    // Not flushed: the next flush by anyone keeps it.
    engine::Prefs::SetString(mKey, mRegion);
}

const TextMap* LanguageManager::TableFor(const std::string& region) const {
    auto it = mRegionTable.find(region);
    if (it != mRegionTable.end()) return &it->second;
    // "ES", "IT", "RU" and any unknown stored code have no texts of their own: they read the
    // US texts, the same as the UK, rather than showing bare keys.
    it = mRegionTable.find("US");
    return it != mRegionTable.end() ? &it->second : nullptr;
}

std::string LanguageManager::GetTransText(const std::string& key,
                                          const std::vector<std::string>& args) const {
    if (key.empty()) return "";
    const TextMap* table = TableFor(mRegion);
    const std::string* found = table ? FindText(*table, key) : nullptr;
    if (!found) return key;
    std::string result = *found;
    for (size_t i = 0; i < args.size(); ++i) ReplaceAll(result, "{" + std::to_string(i) + "}", args[i]);
    return result;
}

const std::string& LanguageManager::GetRegionSprite() const {
    const std::pair<const char*, const std::string*> flags[] = {
        {"US", &mLangUS}, {"UK", &mLangUK}, {"FR", &mLangFR}, {"CN", &mLangCN}, {"JP", &mLangJP},
        {"KR", &mLangKR}, {"ES", &mLangES}, {"IT", &mLangIT}, {"RU", &mLangRU}};
    for (const auto& [code, flag] : flags)
        if (mRegion == code) return *flag;
    return mLangUS;
}

void LanguageManager::SetRegion(const std::string& region) {
    mRegion = region;
    engine::Prefs::SetString(mKey, region);
    engine::Prefs::Save();
    // Listeners may add or remove listeners while they run (a redrawn screen registering its
    // labels). Those added now wait for the next change; those removed now are not called.
    std::vector<unsigned> serials;
    serials.reserve(mListener.size());
    for (const Listener& l : mListener) serials.push_back(l.serial);
    for (unsigned serial : serials) {
        auto it = std::find_if(mListener.begin(), mListener.end(),
                               [&](const Listener& l) { return l.serial == serial; });
        if (it == mListener.end()) continue;
        callback func = it->func;  // the entry may go away while it runs
        if (func) func();
    }
}

void LanguageManager::AddListener(ListenerToken owner, callback func, bool autoExec) {
    if (!owner || !func) {
        // Without an owner the listener could never be removed and would outlive its label.
        engine::Log::Error(
            "LanguageManager.AddListener: a listener needs an owner and a callback; not added");
        return;
    }
    mListener.push_back({owner, func, mNextSerial++});
    if (autoExec) func();
}

void LanguageManager::RemoveListener(ListenerToken owner) {
    auto it = std::find_if(mListener.rbegin(), mListener.rend(),
                           [&](const Listener& l) { return l.owner == owner; });
    if (it != mListener.rend()) mListener.erase(std::next(it).base());
}

}  // namespace Zorvi
