// The bridge to Java code in the same process (the publisher's library on Android):
// static calls on a named class with booleans, ints, floats, strings and proxy objects,
// and proxies that Java sees as implementations of a named interface, whose method
// calls run a C++ handler on whichever thread Java calls from. Built on JNI when the
// build has a JDK; without one there is no Java and every lookup answers none.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// An object exposed to Java as an implementation of one interface. Calls that Java
// makes after it is gone are ignored.
class JavaProxy {
 public:
  virtual ~JavaProxy() = default;
  // "mumbril.sdk.Mumbril$AdCompletionCallback"
  virtual const std::string& InterfaceName() const = 0;
};

// What a call gives when it could not be made or Java threw: a missing method, a pending
// exception, no Java at all. A void call that worked gives std::monostate.
struct JavaFailed {
  bool operator==(const JavaFailed&) const = default;
};

// Strings are UTF-8 here and cross to Java as its own UTF-16, so every character
// (beyond the basic plane, and U+0000 too) comes back as it went.
using JavaArg = std::variant<bool, int, float, std::string, std::shared_ptr<JavaProxy>>;
using JavaResult = std::variant<std::monostate, bool, int, float, std::string, JavaFailed>;
enum class JavaReturn { Void, Boolean, Int, Float, String };
// Called with the name of the interface method ("onCompleted"); the interfaces bridged
// here take no arguments and return nothing.
using JavaMethodHandler = std::function<void(std::string_view method)>;

class JavaClass {
 public:
  virtual ~JavaClass() = default;
  // Calls a static method; a Java exception or a missing method is logged and gives
  // JavaFailed.
  virtual JavaResult CallStatic(std::string_view method, JavaReturn returns,
                                std::span<const JavaArg> args) = 0;
  // None when the interface can't be found.
  virtual std::shared_ptr<JavaProxy> MakeProxy(std::string_view interfaceName,
                                               JavaMethodHandler handler) = 0;
};

// A process has one Java VM, which can't be stopped; it serves the running engine that
// started or adopted it, and a later engine (a relaunch) has Java only once it does so
// again.
class JavaVm {
 public:
  // Whether this build has the bridge at all.
  static bool Built();
  // Starts a Java VM in this process from the library at `libraryPath` (libjvm.so)
  // with a class path, or joins the one already started, for the running engine.
  // False and a reason on failure.
  static bool Start(const std::string& libraryPath, const std::string& classPath,
                    std::string& error);
  // Takes the VM that the Android activity hands over (a JavaVM*) for the running engine.
  static void Adopt(void* vm);
  // Whether the running engine has Java.
  static bool Running();
  // Whether anything in this process ever started or adopted a VM.
  static bool StartedInProcess();
  // A class by its full name ("mumbril.sdk.Mumbril"); none and a reason when absent or
  // when the running engine has no Java.
  static std::unique_ptr<JavaClass> FindClass(std::string_view name, std::string& error);
};

}  // namespace engine
