#pragma once

namespace smudgery {

class JavaVm;

inline constexpr const char* kPlayerClass = "smudgery.Player";
inline constexpr const char* kDeviceUtilsClass = "com.velmora.brackwater.DeviceUtils";
inline constexpr const char* kServicesBridgeClass = "com.velmora.bridge.JavaInterface";
inline constexpr const char* kToolkitClass = "velmora.mobile.TozumobileToolkit";
inline constexpr const char* kThreadClass = "java/lang/Thread";

/// Defines the classes above, which answer from the desktop. Only the toolkit's lookup and the thread's join may be
/// called off the main thread.
void DefineDesktopClasses(JavaVm& vm);

}  // namespace smudgery
