// Remote-control focus navigation: the stack of focus maps screens push and pop. On builds that
// are not for TV, pushes and pops have no visible effect.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace App {

// A focus map: rows of {control, up, down, left, right}; cells are scene paths relative to the
// base path unless they begin with "/"; an empty cell means no move.
using FocusRow = std::array<std::string, 5>;
using FocusData = std::vector<FocusRow>;

class TVFocusManager : public engine::Component {
public:
    static inline TVFocusManager* instance = nullptr;
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void PushFocusData(const FocusData& data, const std::string& basePath);
    void ReplaceFocusData(const FocusData& data, const std::string& basePath);
    void PopFocusData();

    // What is on the stack, bottom first (base paths), for tests and the highlight frame.
    struct Entry {
        FocusData data;
        std::string basePath;
    };
    const std::vector<Entry>& stack() const { return mStack; }

    static constexpr int kSlots = 10;

private:
    std::vector<Entry> mStack;
};

}  // namespace App
