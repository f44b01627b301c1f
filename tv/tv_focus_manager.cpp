// Focus map stack. The highlight frame and key handling come with the TV screens; until then the
// stack keeps what screens push so that opening and closing stay balanced.
#include "tv/tv_focus_manager.h"

#include "app/games_data.h"
#include "engine/core/log.h"

namespace App {

void TVFocusManager::PushFocusData(const FocusData& data, const std::string& basePath) {
    if (!Zorvi::GamesData::isTV()) return;
    if ((int)mStack.size() >= kSlots) {
        // The stack has ten slots; a push past the last one is refused rather than written outside.
        engine::Log::Error("PushFocusData: focus stack is full");
        return;
    }
    mStack.push_back({data, basePath});
}

void TVFocusManager::ReplaceFocusData(const FocusData& data, const std::string& basePath) {
    if (!Zorvi::GamesData::isTV()) return;
    if (mStack.empty()) {
        mStack.push_back({data, basePath});
        return;
    }
    mStack.back() = {data, basePath};
}

void TVFocusManager::PopFocusData() {
    if (!Zorvi::GamesData::isTV() || mStack.empty()) return;
    mStack.pop_back();
}

}  // namespace App
