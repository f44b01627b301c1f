// What a component hears when a 3D trigger on its object is entered or left.
#pragma once

namespace engine {

class Collider3D;

// Implement next to Component (class Bar : public Component, public ContactListener3D). Events
// come after the fixed step, so handlers may create and destroy objects freely.
class ContactListener3D {
  public:
    virtual ~ContactListener3D() = default;
    virtual void OnTriggerEnter(Collider3D* /*other*/) {}
    virtual void OnTriggerExit(Collider3D* /*other*/) {}
};

}  // namespace engine
