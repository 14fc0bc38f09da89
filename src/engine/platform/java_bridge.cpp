#include "engine/platform/java_bridge.h"

#include "engine/scene/log.h"
#include "engine/scene/service_store.h"

#if defined(QUIBBLY_HAS_JNI)

#include <dlfcn.h>
#include <jni.h>
#include <unicode/unistr.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_8;
// The class behind every proxy: it implements InvocationHandler with one native method
// and keeps the proxy's id in a long field. It is defined from bytes at run time, so
// the engine ships no Java of its own.
constexpr const char* kHandlerClass = "quibbly/engine/JavaProxyHandler";
constexpr const char* kInvokeSignature =
    "(Ljava/lang/Object;Ljava/lang/reflect/Method;[Ljava/lang/Object;)Ljava/lang/Object;";

// The process's VM: JNI gives a process one, and no other once it is destroyed. It
// stays for the objects already made over it, but only an engine that started or
// adopted it finds classes in it (JavaServes).
JavaVM* theVm = nullptr;
std::mutex vmMutex;

// In the store of an engine that has Java. A later engine in the same process is a
// relaunch, and has none until it starts or adopts the VM itself.
struct JavaServes {};

bool Serves() { return HasServices() && Services().Find<JavaServes>(); }

// The calling thread's environment; a thread Java never saw is attached for good.
JNIEnv* Env() {
  if (!theVm) return nullptr;
  void* env = nullptr;
  if (theVm->GetEnv(&env, kJniVersion) == JNI_OK) return static_cast<JNIEnv*>(env);
  if (theVm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

std::string Slashed(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = c == '.' ? '/' : c;
  return out;
}

// Strings cross as UTF-16, not through the JNI "UTF" calls: those speak Java's modified
// UTF-8, which writes a character beyond the basic plane as two three-byte surrogates
// and U+0000 as two bytes, so an emoji would go over garbled and a NUL would end the text.
std::string ToString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (!chars) return {};
  std::string out;
  icu::UnicodeString(reinterpret_cast<const char16_t*>(chars), length).toUTF8String(out);
  env->ReleaseStringChars(text, chars);
  return out;
}

jstring NewString(JNIEnv* env, std::string_view text) {
  auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
  return env->NewString(reinterpret_cast<const jchar*>(unicode.getBuffer()), unicode.length());
}

// Logs and clears a pending Java exception; true when there was one.
bool Caught(JNIEnv* env, std::string_view where) {
  if (!env->ExceptionCheck()) return false;
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string text = "?";
  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
  if (auto message = static_cast<jstring>(env->CallObjectMethod(thrown, toString))) {
    text = ToString(env, message);
  }
  env->ExceptionClear();
  LogError("Java exception in {}: {}", where, text);
  return true;
}

// The handler class file: a public final class with a long field and one native method.
std::vector<std::uint8_t> HandlerClassBytes() {
  std::vector<std::uint8_t> out;
  auto u1 = [&](unsigned v) { out.push_back(static_cast<std::uint8_t>(v)); };
  auto u2 = [&](unsigned v) {
    u1(v >> 8 & 0xff);
    u1(v & 0xff);
  };
  auto utf8 = [&](std::string_view text) {
    u1(1);
    u2(static_cast<unsigned>(text.size()));
    for (char c : text) u1(static_cast<unsigned char>(c));
  };
  auto classRef = [&](unsigned nameIndex) {
    u1(7);
    u2(nameIndex);
  };
  for (unsigned b : {0xCAu, 0xFEu, 0xBAu, 0xBEu}) u1(b);
  u2(0);
  u2(52);                    // Java 8: no stack maps needed, and there is no code to map
  u2(11);                    // constant pool entries + 1
  utf8(kHandlerClass);       // 1
  classRef(1);               // 2
  utf8("java/lang/Object");  // 3
  classRef(3);               // 4
  utf8("java/lang/reflect/InvocationHandler");  // 5
  classRef(5);                                  // 6
  utf8("invoke");                               // 7
  utf8(kInvokeSignature);                       // 8
  utf8("handle");                               // 9
  utf8("J");                                    // 10
  u2(0x0001 | 0x0010 | 0x0020);                 // public final super
  u2(2);
  u2(4);
  u2(1);
  u2(6);  // implements InvocationHandler
  u2(1);  // one field: private long handle
  u2(0x0002);
  u2(9);
  u2(10);
  u2(0);
  u2(1);  // one method: public native invoke
  u2(0x0001 | 0x0100);
  u2(7);
  u2(8);
  u2(0);
  u2(0);  // no class attributes
  return out;
}

// Every live proxy by id, so that a call from Java after a proxy is gone finds nothing.
struct ProxyEntry {
  std::string interfaceName;
  JavaMethodHandler handler;
};
std::mutex registryMutex;
std::map<jlong, std::shared_ptr<ProxyEntry>> registry;
std::atomic<jlong> nextProxyId{1};
jclass handlerClass = nullptr;
jfieldID handleField = nullptr;

std::shared_ptr<ProxyEntry> Lookup(jlong id) {
  std::lock_guard lock(registryMutex);
  auto found = registry.find(id);
  return found == registry.end() ? nullptr : found->second;
}

jobject Box(JNIEnv* env, const char* type, const char* signature, auto value) {
  jclass boxed = env->FindClass(type);
  jmethodID valueOf = env->GetStaticMethodID(boxed, "valueOf", signature);
  return env->CallStaticObjectMethod(boxed, valueOf, value);
}

jobject JNICALL Invoke(JNIEnv* env, jobject self, jobject proxy, jobject method,
                       jobjectArray args) {
  const jlong id = env->GetLongField(self, handleField);
  jclass methodClass = env->GetObjectClass(method);
  jmethodID getName = env->GetMethodID(methodClass, "getName", "()Ljava/lang/String;");
  const std::string name =
      ToString(env, static_cast<jstring>(env->CallObjectMethod(method, getName)));
  std::shared_ptr<ProxyEntry> entry = Lookup(id);
  // What every Java object answers.
  if (name == "hashCode")
    return Box(env, "java/lang/Integer", "(I)Ljava/lang/Integer;", static_cast<jint>(id));
  if (name == "equals") {
    const jboolean same = args && env->GetArrayLength(args) == 1 &&
                          env->IsSameObject(proxy, env->GetObjectArrayElement(args, 0));
    return Box(env, "java/lang/Boolean", "(Z)Ljava/lang/Boolean;", same);
  }
  if (name == "toString") {
    return NewString(env, "proxy of " + (entry ? entry->interfaceName : "a closed bridge"));
  }
  if (!entry || !entry->handler) return nullptr;
  try {
    entry->handler(name);
  } catch (const std::exception& e) {
    LogError("Java proxy call {} failed: {}", name, e.what());
  }
  return nullptr;
}

bool PrepareHandlerClass(JNIEnv* env) {
  if (handlerClass) return true;
  jclass found = env->FindClass(kHandlerClass);
  if (!found) {
    env->ExceptionClear();
    const std::vector<std::uint8_t> bytes = HandlerClassBytes();
    found = env->DefineClass(kHandlerClass, nullptr, reinterpret_cast<const jbyte*>(bytes.data()),
                             static_cast<jsize>(bytes.size()));
    if (Caught(env, "defining the proxy handler") || !found) return false;
  }
  JNINativeMethod native{const_cast<char*>("invoke"), const_cast<char*>(kInvokeSignature),
                         reinterpret_cast<void*>(&Invoke)};
  if (env->RegisterNatives(found, &native, 1) != JNI_OK) {
    Caught(env, "registering the proxy handler");
    return false;
  }
  handleField = env->GetFieldID(found, "handle", "J");
  handlerClass = static_cast<jclass>(env->NewGlobalRef(found));
  return true;
}

class JniProxy final : public JavaProxy {
 public:
  JniProxy(jlong id, std::string interfaceName, jobject object)
      : id_(id), interfaceName_(std::move(interfaceName)), object_(object) {}
  ~JniProxy() override {
    {
      std::lock_guard lock(registryMutex);
      registry.erase(id_);
    }
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(object_);
  }
  const std::string& InterfaceName() const override { return interfaceName_; }
  jobject Object() const { return object_; }

 private:
  jlong id_;
  std::string interfaceName_;
  jobject object_;
};

class JniClass final : public JavaClass {
 public:
  JniClass(std::string name, jclass type) : name_(std::move(name)), type_(type) {}
  ~JniClass() override {
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(type_);
  }

  JavaResult CallStatic(std::string_view method, JavaReturn returns,
                        std::span<const JavaArg> args) override;
  std::shared_ptr<JavaProxy> MakeProxy(std::string_view interfaceName,
                                       JavaMethodHandler handler) override;

 private:
  std::string name_;
  jclass type_;
};

// Turns the arguments into JNI values (strings as local references) and the signature.
struct Arguments {
  std::vector<jvalue> values;
  std::string signature = "(";
};

Arguments Convert(JNIEnv* env, std::span<const JavaArg> args) {
  Arguments out;
  for (const JavaArg& arg : args) {
    jvalue v{};
    if (const bool* b = std::get_if<bool>(&arg)) {
      v.z = *b ? JNI_TRUE : JNI_FALSE;
      out.signature += "Z";
    } else if (const int* i = std::get_if<int>(&arg)) {
      v.i = *i;
      out.signature += "I";
    } else if (const float* f = std::get_if<float>(&arg)) {
      v.f = *f;
      out.signature += "F";
    } else if (const std::string* s = std::get_if<std::string>(&arg)) {
      v.l = NewString(env, *s);
      out.signature += "Ljava/lang/String;";
    } else {
      const auto& proxy = std::get<std::shared_ptr<JavaProxy>>(arg);
      v.l = proxy ? static_cast<const JniProxy&>(*proxy).Object() : nullptr;
      out.signature += "L" + Slashed(proxy ? proxy->InterfaceName() : "java.lang.Object") + ";";
    }
    out.values.push_back(v);
  }
  out.signature += ")";
  return out;
}

const char* ReturnSignature(JavaReturn returns) {
  switch (returns) {
    case JavaReturn::Void:
      return "V";
    case JavaReturn::Boolean:
      return "Z";
    case JavaReturn::Int:
      return "I";
    case JavaReturn::Float:
      return "F";
    case JavaReturn::String:
      return "Ljava/lang/String;";
  }
  return "V";
}

JavaResult JniClass::CallStatic(std::string_view method, JavaReturn returns,
                                std::span<const JavaArg> args) {
  JNIEnv* env = Env();
  if (!env) return JavaFailed{};
  env->PushLocalFrame(static_cast<jint>(args.size()) + 8);
  Arguments call = Convert(env, args);
  call.signature += ReturnSignature(returns);
  const std::string where = name_ + "." + std::string(method);
  JavaResult result;
  jmethodID id = env->GetStaticMethodID(type_, std::string(method).c_str(), call.signature.c_str());
  if (!id) {
    Caught(env, where + call.signature);
    env->PopLocalFrame(nullptr);
    return JavaFailed{};
  }
  const jvalue* values = call.values.data();
  switch (returns) {
    case JavaReturn::Void:
      env->CallStaticVoidMethodA(type_, id, values);
      break;
    case JavaReturn::Boolean:
      result = env->CallStaticBooleanMethodA(type_, id, values) == JNI_TRUE;
      break;
    case JavaReturn::Int:
      result = static_cast<int>(env->CallStaticIntMethodA(type_, id, values));
      break;
    case JavaReturn::Float:
      result = static_cast<float>(env->CallStaticFloatMethodA(type_, id, values));
      break;
    case JavaReturn::String:
      result = ToString(env, static_cast<jstring>(env->CallStaticObjectMethodA(type_, id, values)));
      break;
  }
  if (Caught(env, where)) result = JavaFailed{};
  env->PopLocalFrame(nullptr);
  return result;
}

std::shared_ptr<JavaProxy> JniClass::MakeProxy(std::string_view interfaceName,
                                               JavaMethodHandler handler) {
  JNIEnv* env = Env();
  if (!env || !PrepareHandlerClass(env)) return nullptr;
  env->PushLocalFrame(16);
  const std::string name(interfaceName);
  jclass type = env->FindClass(Slashed(name).c_str());
  if (!type) {
    Caught(env, "finding " + name);
    env->PopLocalFrame(nullptr);
    return nullptr;
  }
  const jlong id = nextProxyId++;
  jobject invocation = env->AllocObject(handlerClass);
  env->SetLongField(invocation, handleField, id);
  jclass classClass = env->FindClass("java/lang/Class");
  jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallObjectMethod(type, getLoader);
  jobjectArray interfaces = env->NewObjectArray(1, classClass, type);
  jclass proxyClass = env->FindClass("java/lang/reflect/Proxy");
  jmethodID make = env->GetStaticMethodID(
      proxyClass, "newProxyInstance",
      "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)"
      "Ljava/lang/Object;");
  jobject object = env->CallStaticObjectMethod(proxyClass, make, loader, interfaces, invocation);
  if (Caught(env, "making a proxy of " + name) || !object) {
    env->PopLocalFrame(nullptr);
    return nullptr;
  }
  {
    std::lock_guard lock(registryMutex);
    registry[id] = std::make_shared<ProxyEntry>(ProxyEntry{name, std::move(handler)});
  }
  jobject global = env->NewGlobalRef(object);
  env->PopLocalFrame(nullptr);
  return std::make_shared<JniProxy>(id, name, global);
}

// Joins the VM that something else in the process made, or makes it.
bool CreateOrJoin(const std::string& libraryPath, const std::string& classPath,
                  std::string& error) {
  void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!library) {
    error = dlerror();
    return false;
  }
  using Create = jint(JNICALL*)(JavaVM**, void**, void*);
  using Created = jint(JNICALL*)(JavaVM**, jsize, jsize*);
  auto created = reinterpret_cast<Created>(dlsym(library, "JNI_GetCreatedJavaVMs"));
  auto create = reinterpret_cast<Create>(dlsym(library, "JNI_CreateJavaVM"));
  if (!create || !created) {
    error = "no Java VM entry points in " + libraryPath;
    return false;
  }
  jsize count = 0;
  if (created(&theVm, 1, &count) == JNI_OK && count == 1) return true;
  std::string option = "-Djava.class.path=" + classPath;
  JavaVMOption options[] = {{option.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
  JavaVMInitArgs args{kJniVersion, 2, options, JNI_FALSE};
  void* env = nullptr;
  if (create(&theVm, &env, &args) != JNI_OK) {
    theVm = nullptr;
    error = "the Java VM did not start";
    return false;
  }
  return true;
}

}  // namespace

bool JavaVm::Built() { return true; }

bool JavaVm::Start(const std::string& libraryPath, const std::string& classPath,
                   std::string& error) {
  std::lock_guard lock(vmMutex);
  if (!theVm && !CreateOrJoin(libraryPath, classPath, error)) return false;
  Services().Get<JavaServes>();
  return true;
}

void JavaVm::Adopt(void* vm) {
  std::lock_guard lock(vmMutex);
  theVm = static_cast<JavaVM*>(vm);
  Services().Get<JavaServes>();
}

bool JavaVm::Running() { return theVm && Serves(); }

bool JavaVm::StartedInProcess() { return theVm != nullptr; }

std::unique_ptr<JavaClass> JavaVm::FindClass(std::string_view name, std::string& error) {
  JNIEnv* env = Running() ? Env() : nullptr;
  if (!env) {
    error = "no Java VM";
    return nullptr;
  }
  jclass found = env->FindClass(Slashed(name).c_str());
  if (!found) {
    env->ExceptionClear();
    error = "no Java class " + std::string(name);
    return nullptr;
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(found));
  env->DeleteLocalRef(found);
  return std::make_unique<JniClass>(std::string(name), global);
}

}  // namespace engine

#else  // a build without a JDK has no Java

namespace engine {

bool JavaVm::Built() { return false; }
bool JavaVm::Start(const std::string&, const std::string&, std::string& error) {
  error = "this build has no Java bridge";
  return false;
}
void JavaVm::Adopt(void*) { LogError("This build has no Java bridge"); }
bool JavaVm::Running() { return false; }
bool JavaVm::StartedInProcess() { return false; }
std::unique_ptr<JavaClass> JavaVm::FindClass(std::string_view, std::string& error) {
  error = "this build has no Java bridge";
  return nullptr;
}

}  // namespace engine

#endif
