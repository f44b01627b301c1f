// Counts the objects of a type that exist right now, so a test or benchmark can tell that a
// screen gave back every picture and sound it took.
#pragma once

#include <cstddef>

namespace engine {

// A member of type LiveCount<T> in T keeps LiveCount<T>::count() equal to the number of T alive.
// Copies count as new objects; the main thread is the only one that makes or frees these.
template <typename T>
class LiveCount {
  public:
    LiveCount() { ++sCount; }
    LiveCount(const LiveCount&) { ++sCount; }
    LiveCount& operator=(const LiveCount&) = default;
    ~LiveCount() { --sCount; }

    static std::size_t count() { return sCount; }

  private:
    static inline std::size_t sCount = 0;
};

}  // namespace engine
