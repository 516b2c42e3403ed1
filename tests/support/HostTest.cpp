/*
 * Runs a stage test under a driven host and fails it if the count of JNI warnings has changed by
 * the end.
 */
#include "support/HostTest.h"

#include "host/shell/Json.h"
#include "host/shell/Jvm.h"
#include "host/shell/Paths.h"

namespace {

// Every test may read the baked package, under the host or not.
struct BakedPackage : testing::Environment {
    void SetUp() override { Files::setPackageRoot(shell::paths::package()); }
};

const auto* const kBakedPackage = testing::AddGlobalTestEnvironment(new BakedPackage);

}  // namespace

// m_earlierWarnings is declared before m_host, so the count is read before the host starts and its
// start-up warnings fail the test too.
HostTest::HostTest(std::vector<shell::Setting> hostSettings)
    : m_earlierWarnings(shell::jniWarnings()),
      m_host({.home = home(),
              .hostSettings = std::move(hostSettings),
              .driven = true,
              .clock = plinvo::Clock::now(),
              .checkJni = true}) {}

HostTest::~HostTest() { EXPECT_EQ(shell::jniWarnings(), m_earlierWarnings) << "the JNI checks warned"; }

rapidjson::Document HostTest::calls() { return shell::parseJson(services().takeCalls(), "the host's log of calls"); }
