// The bridge to the host activity around the app: string events such as "GameAppStart".
#pragma once

#include <string>

namespace App {

// What hosts the app and hears its events. On Android this is the activity's HostCall; a
// desktop build has none, and tests install a recording one.
class Host {
  public:
    virtual ~Host() = default;
    virtual std::string HostCall(const std::string& type, const std::string& param) = 0;
};

class NativeHandler {
  public:
    // Sends one event and returns the host's answer, or the empty text when there is no host or
    // the host fails. A failure is logged and never passed on: the app goes on unchanged.
    static std::string CallNative(const std::string& type, const std::string& param);

    // The host to reach from now on; nullptr for none. Not owned.
    static void SetHost(Host* host);
    static Host* GetHost();
};

}  // namespace App
