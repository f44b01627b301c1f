// Opens the in-app privacy screen of TV builds (where there is no browser to open a page in).
#pragma once

namespace App {

// Shows the paged privacy text over the settings screen.
void ShowTVPrivacy();

}  // namespace App
