// The host bridge: logs each call, forwards it to the installed host, swallows its failures.
#include "app/native_handler.h"

#include <exception>

#include "engine/core/log.h"

namespace App {
namespace {
Host* gHost = nullptr;
}

void NativeHandler::SetHost(Host* host) {
    gHost = host;
}
Host* NativeHandler::GetHost() {
    return gHost;
}

std::string NativeHandler::CallNative(const std::string& type, const std::string& param) {
    engine::Log::Info("CallNative, type = " + type + ", param=" + param);
    // The host is looked up anew on every call, as it may come and go with the activity.
    Host* host = gHost;
    if (!host) {
        engine::Log::Error("CallNative, error");
        return "";
    }
    try {
        std::string answer = host->HostCall(type, param);
        engine::Log::Info("CallNative, return=" + answer);
        return answer;
    } catch (const std::exception& e) {
        engine::Log::Error("CallNative, error");
        engine::Log::Error(std::string("CallNative: the host failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("CallNative, error");
    }
    return "";
}

}  // namespace App
