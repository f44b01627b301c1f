// The shell's own short texts (notices the app's text tables do not hold), in the five languages.
#pragma once

#include <string>

namespace App {

// The text of `key` for the current region: "CN", "FR", "JP" and "KR" have their own, every
// other region (and a run without a language manager) reads the English one. An unknown key
// comes back unchanged, as with the app's text tables.
std::string ShellText(const std::string& key);

}  // namespace App
