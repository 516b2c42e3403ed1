// Commands on what the game has saved.
#include "engine/storage/Store.h"

#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "host/shell/Json.h"
#include "host/shell/Profile.h"
#include "tools/drive/Command.h"
#include "tools/drive/Expectation.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

using engine::Files;
using engine::Store;

// Lets a script read, change and check the game's stored values, and remember them for later
// comparison. The commands take their words from Arguments in order and work on the shared Store;
// those that deal in JSON read it through stored(), which turns a missing key into null. What they
// remember lives in session.progress: marks holds numbers, for measuring a change, and kept holds
// JSON text, for putting back or comparing whole values. A key must be marked before
// expect-change, and a name kept before put or expect-kept, or the command throws Failure.
rapidjson::Value stored(const std::string& key, Answer& answer) {
    const Store::Value* value = Store::shared().find(key);
    if (!value) return {};
    return std::visit([&](const auto& held) { return answer.json(held); }, *value);
}

void get(Session&, Arguments& arguments, Answer& answer) { answer.add("value", stored(arguments.text(), answer)); }

void set(Session&, Arguments& arguments, Answer&) {
    const std::string key = arguments.text();
    shell::storeJson(key, arguments.rest());
}

void dump(Session&, Arguments& arguments, Answer& answer) {
    // An empty PART is found at the start of any key, so a dump without arguments lists the whole
    // store.
    const std::string part = arguments.done() ? "" : arguments.text();
    rapidjson::Value values(rapidjson::kObjectType);
    for (const auto& [key, value] : Store::shared().values()) {
        if (key.find(part) != std::string::npos) answer.put(values, key.c_str(), stored(key, answer));
    }
    answer.add("values", values);
}

void expectStored(Session&, Arguments& arguments, Answer& answer) {
    const std::string key = arguments.text();
    expect(key, stored(key, answer), arguments);
}

// The optional second argument stands in for a key that is not stored yet, so a counter that first
// appears later can still be measured from a known start.
void mark(Session& session, Arguments& arguments, Answer&) {
    const std::string key = arguments.text();
    const double unset = arguments.number(0);
    session.progress.marks[key] = Store::shared().getDouble(key, unset);
}

void expectChange(Session& session, Arguments& arguments, Answer&) {
    const std::string key = arguments.text();
    const auto marked = session.progress.marks.find(key);
    if (marked == session.progress.marks.end()) throw Failure(key + " has not been marked");
    // The marked number is also the fallback here, so a key that is now unset counts as unchanged.
    // Marked at 100 and now 130, the change is 30; with the key gone it is 0.
    const double change = Store::shared().getDouble(key, marked->second) - marked->second;
    expect("the change of " + key, rapidjson::Value(change), arguments);
}

void keep(Session& session, Arguments& arguments, Answer& answer) {
    const std::string name = arguments.text();
    // Held as text, the value does not depend on the answer that it was read through. An unset key
    // is kept as "null", so putting it back removes the key again.
    session.progress.kept[name] = shell::toJson(stored(arguments.text(), answer));
}

const std::string& kept(const Session& session, const std::string& name) {
    const auto value = session.progress.kept.find(name);
    if (value == session.progress.kept.end()) throw Failure(name + " has not been kept");
    return value->second;
}

void putBack(Session& session, Arguments& arguments, Answer&) {
    const std::string& value = kept(session, arguments.text());
    shell::storeJson(arguments.text(), value);
}

void expectKept(Session& session, Arguments& arguments, Answer& answer) {
    const std::string name = arguments.text(), key = arguments.text();
    const rapidjson::Document then = shell::parseJson(kept(session, name), name);
    const rapidjson::Value now = stored(key, answer);
    // Without pointers the one empty pointer stands for the whole document, so both forms share
    // the loop.
    for (const std::string& pointer : arguments.done() ? std::vector<std::string>{""} : arguments.words()) {
        // Declared before the two values that are built with its allocator, so that it is
        // destroyed after them.
        rapidjson::Document scratch;
        const rapidjson::Value was = reach(then, pointer, scratch.GetAllocator());
        const rapidjson::Value is = reach(now, pointer, scratch.GetAllocator());
        if (is != was) {
            throw Failure(fmt::format("{}{} is {:.600}, and was {:.600} when kept as {}", key, pointer,
                                      shell::toJson(is), shell::toJson(was), name));
        }
    }
}

void expectFile(Session& session, Arguments& arguments, Answer& answer) {
    const std::string name = arguments.text();
    const std::string path = session.host.home() + name;
    expect(name, Files::exists(path) ? answer.json(Files::read(path)) : rapidjson::Value(), arguments);
}

const Commands kCommands = {
    {"get", "KEY", "a stored value, null when unset", get},
    {"set", "KEY JSON", "stores a value; null removes it", set},
    {"dump", "[PART]", "the stored values whose keys hold PART", dump},
    {"expect", "KEY [/POINTER] [OP] JSON", "checks a stored value", expectStored},
    {"mark", "KEY [DEFAULT]", "notes a stored number", mark},
    {"expect-change", "KEY [OP] NUMBER", "checks how far it has moved since it was marked", expectChange},
    {"expect-file", "NAME [/POINTER] [OP] JSON", "checks a file of the writable folder", expectFile},
    {"keep", "NAME KEY", "notes a stored value, which outlives a restart", keep},
    {"put", "NAME KEY", "stores the value kept as NAME", putBack},
    {"expect-kept", "NAME KEY [/POINTER]...", "checks that a stored value, or each part of it, is as it was kept",
     expectKept},
};

}  // namespace
}  // namespace drive
