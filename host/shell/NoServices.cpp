// Stands in for the Java services, and for the library's load hook.
#include "app/GameApplication.h"
#include "host/shell/Services.h"

namespace shell {

struct Services::Impl {};

Services::Services(JNIEnv*, const ServiceOptions&, Foreground&) {
    if (!Application::current()) static GameApplication application;
}
Services::~Services() = default;
bool Services::set(const std::string&, const std::string&) { return false; }
std::string Services::takeCalls() { return "[]"; }
void Services::update(float) {}
void Services::touch(TouchPhase, float, float) {}
void Services::back() {}
engine::Node* Services::sheet() const { return nullptr; }

}  // namespace shell
