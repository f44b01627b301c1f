// The privacy text shown on the TV privacy page, in each language the app speaks.
#pragma once

#include <string>

namespace Zorvi {

// The privacy text for a region code: short paragraphs separated by blank lines, so the page
// can be scrolled a step at a time with a remote. "UK" and every region without a translation
// (including unknown codes) get the English text.
const std::string& PrivacyText(const std::string& region);

}  // namespace Zorvi
