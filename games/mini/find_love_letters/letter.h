// One letter of the pile: a face drawn at random, and a heart if it is the love letter.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace FindLoveLetters {

class Letter : public engine::Component {
  public:
    std::vector<std::string> mLetterSpriteList;  // face picture paths; not empty
    engine::GameObject* mHeart = nullptr;        // a child, shown on the love letter only
    std::string mLetterSprite;                   // this letter's face
    bool mIsLoveLetter = false;

    // Marks the letter (heart shown only on the love letter) and draws its face.
    void SetIsLoveLetter(bool isHeart);
    const std::string& GetLetterSprite() const { return mLetterSprite; }
    bool IsLoveLetter() const { return mIsLoveLetter; }
    // A random face from the list, shown.
    void RandomLetter();

    void Update() override;
};

}  // namespace FindLoveLetters
