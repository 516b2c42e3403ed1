// A test that watches what analytics and reminders hand to the Java host.
#pragma once

#include <regex>

#include "analytics/TAData.h"
#include "support/HostTest.h"

class AnalyticsTest : public HostTest {
protected:
    using Lines = std::vector<std::string>;

    ~AnalyticsTest() override { TAData::destroyInstance(); }

    /// The calls since the last time whose method matches the pattern, each as "method argument argument".
    Lines received(const char* methods) {
        const std::regex wanted(methods);
        const json::Document all = calls();
        Lines lines;
        for (const json::Value& call : json::items(all)) {
            std::string line = json::getString(call, "method");
            if (!std::regex_match(line, wanted)) continue;
            for (const json::Value& argument : json::items(call, "args")) {
                line += " " + json::asString(argument, json::write(argument));
            }
            lines.push_back(line);
        }
        return lines;
    }
};
