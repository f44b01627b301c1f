// Shared set-up of the animation tests: a real scene stepped at 1/60 s and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine::animtest {

constexpr float kFrame = 1.0f / 60.0f;

class AnimSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.MakeCurrent();
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override { Log::SetSink(nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kFrame);
    }
    int ErrorsMentioning(const std::string& word) const {
        int n = 0;
        for (auto& e : errors) n += e.find(word) != std::string::npos;
        return n;
    }

    Scene scene;
    std::vector<std::string> errors;
};

}  // namespace engine::animtest
