// Commands on the host's services.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "host/shell/Json.h"
#include "tools/drive/Command.h"
#include "tools/drive/Expectation.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

using rapidjson::Value;

// METHOD [PART]... [{JSON}]: each part is found in some argument, and some argument has the members of the object.
class CallPattern {
public:
    // Takes all the arguments that are left, so a command with others of its own has to read those
    // first.
    explicit CallPattern(Arguments& arguments) : m_method(arguments.text()) {
        while (!arguments.done() && !arguments.peek().starts_with('{')) {
            auto& part = m_parts.emplace_back();
            // The text is copied into the part's own allocator, as the argument's string is gone
            // after this statement. Plain words become JSON strings, so that matches() can treat
            // them and the object alike.
            part.SetString(arguments.text().c_str(), part.GetAllocator());
        }
        if (!arguments.done()) m_parts.push_back(shell::parseJson(arguments.rest(), "the last argument"));
    }

    int countIn(const Value& calls) const {
        // Expects an array of objects, each with a "method" and an array of "args".
        return int(std::count_if(calls.Begin(), calls.End(), [this](const Value& call) { return matches(call); }));
    }

    // What a failure should show: the calls of this method, or else the methods that were called.
    std::string describeNearest(const Value& calls) const {
        // A set, so that a method called many times is named once.
        std::set<std::string> methods;
        std::vector<std::string> nearest;
        for (const Value& call : calls.GetArray()) {
            methods.insert(shell::toText(call["method"]));
            // Cut at 200 characters, to keep a failure readable when the arguments are long.
            if (hasMethod(call)) nearest.push_back(fmt::format("{:.200}", shell::toJson(call["args"])));
        }
        if (nearest.empty()) return fmt::format("{} was not called, only: {}", m_method, fmt::join(methods, " "));
        return fmt::format("{} was called only with: {}", m_method, fmt::join(nearest, " "));
    }

private:
    bool hasMethod(const Value& call) const {
        const std::string method = shell::toText(call["method"]);
        // The dot makes sure that a whole last name matches: "show" fits "ads.show" but not
        // "ads.reshow".
        return method == m_method || method.ends_with("." + m_method);
    }

    bool matches(const Value& call) const {
        const Value& given = call["args"];
        // Each part may be found in any argument, whatever the order, and two parts may be found
        // in the same one. Without parts the method alone decides, because all_of holds for an
        // empty list.
        return hasMethod(call) && std::ranges::all_of(m_parts, [&](const Value& part) {
                   return std::any_of(given.Begin(), given.End(), [&](const Value& value) { return has(value, part); });
               });
    }

    std::string m_method;
    std::vector<rapidjson::Document> m_parts;
};

void host(Session& session, Arguments& arguments, Answer&) {
    const std::string name = arguments.text();
    // The words are joined again with single spaces, so a value may consist of several.
    session.host.changeSetting({name, fmt::format("{}", fmt::join(arguments.words(), " "))});
}

void calls(Session& session, Arguments&, Answer& answer) {
    answer.add("calls", session.calls());
    // Later checks see only the calls made from here on. The expect commands forget nothing, so
    // several of them can look at the same calls.
    session.forgetCalls();
}

void expectCall(Session& session, Arguments& arguments, Answer&) {
    const CallPattern pattern(arguments);
    // One fitting call is enough here, however many there are; expect-calls is for an exact
    // number.
    if (pattern.countIn(session.calls()) == 0) throw Failure(pattern.describeNearest(session.calls()));
}

void requireCalls(Session& session, Arguments& arguments, int wanted) {
    const int count = CallPattern(arguments).countIn(session.calls());
    if (count != wanted) throw Failure(fmt::format("there were {} such calls, expected {}", count, wanted));
}

void expectNoCall(Session& session, Arguments& arguments, Answer&) { requireCalls(session, arguments, 0); }

void expectCalls(Session& session, Arguments& arguments, Answer&) {
    // Has to come before the pattern is read, which would otherwise take the number for the
    // method's name.
    const int wanted = arguments.count();
    requireCalls(session, arguments, wanted);
}

const Commands kCommands = {
    {"host", "NAME VALUE", "changes a host setting", host},
    {"calls", "", "the host calls since the last `calls`", calls},
    {"expect-call", "METHOD [PART]... [{JSON}]", "checks that such a call is among them", expectCall},
    {"expect-no-call", "METHOD [PART]... [{JSON}]", "checks that none is", expectNoCall},
    {"expect-calls", "N METHOD [PART]... [{JSON}]", "checks that exactly N are", expectCalls},
};

}  // namespace
}  // namespace drive
