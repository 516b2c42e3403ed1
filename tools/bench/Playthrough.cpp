#include "tools/bench/Playthrough.h"

#include <sys/resource.h>

#include <ctime>
#include <numeric>
#include <thread>

#include "common/Kit.h"
#include "game/board/GameMapLayer.h"
#include "game/model/GameModel.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Player.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"
#include "tools/drive/WayBack.h"

namespace bench {
namespace {

using drive::Aim;
using drive::Failure;
using shell::Host;

constexpr int kPairsOnBoard = kMaxRows * kMaxCols / 2;
constexpr int kTimedFrames = 100, kTimedMatches = 15, kSlowFramesListed = 8, kMostTurns = 10;
constexpr int kHallTurns = 10, kFramesPerHallTurn = 10;
// The rasteriser's share is not counted, so most frames can do without it.
constexpr size_t kFramesPerRasterised = 30;
constexpr double kPatience = 30;

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

class Playthrough {
public:
    Playthrough(drive::Session& session, bool cpuTime)
        : m_session(session), m_host(session.host), m_clock(cpuTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC) {}
    ~Playthrough() { m_host.watch(nullptr); }

    Figures run() {
        load();
        startExpertGame();
        timeFullBoard();
        playRound();
        timeHall();
        startExpertGame();
        timeMatches();
        timePlayWithoutDrawing();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        m_figures["rss_mb"] = double(usage.ru_maxrss) / 1024;
        return m_figures;
    }

private:
    struct Frame {
        double ms;
        std::string during;
        double endedAt;  // on the monotonic clock, to find it in a profile
    };

    void load() {
        // The window's first picture: nothing moves before it.
        m_host.draw();
        timeEveryFrame();
        // In real time, as work on other threads has it in play.
        m_doing = "loading";
        const auto hallShows = [&] {
            std::this_thread::sleep_for(std::chrono::duration<float>(Host::kFrame));
            return shows("UI_HallScene");
        };
        if (!m_session.runUntil(hallShows, kPatience)) throw Failure("the hall never showed");
        m_figures["hall_after_s"] = double(m_frames.size()) / Host::kFramesPerSecond;
        m_host.run(1);
        m_figures["loading_frame_ms"] = slowestFrame("loading");
    }

    void startExpertGame() {
        tap("newGame");
        tap("LevelType3");
        await("hintButton");
        m_host.run(3);
        if (board().getAllCubes().size() != 2 * kPairsOnBoard) throw Failure("the board is not a full one");
        m_figures.try_emplace("game_opening_frame_ms", slowestFrame("opening a game"));
    }

    // The two kinds of frame take turns, so that the machine's other work weighs on both alike.
    void timeFullBoard() {
        m_host.watch(nullptr);
        const Ref<Sprite> quad = fullScreenQuad();
        std::vector<double> beforeGl, whole, quadAlone;
        for (int frame = 0; frame < kTimedFrames; ++frame) {
            whole.push_back(timed(allThreads(), [&] {
                beforeGl.push_back(timed(m_clock, [&] {
                    m_host.step();
                    m_host.record();
                }));
                rasterise();
            }));
            m_figures["draw_calls"] = std::max<double>(m_figures["draw_calls"], Renderer::shared().drawCalls());
            quadAlone.push_back(timed(allThreads(), [&] { drawAlone(*quad); }));
        }
        m_figures["frame_cpu_ms"] = median(beforeGl);
        m_figures["frame_ms"] = median(whole);
        m_figures["frame_vs_quad"] = median(whole) / median(quadAlone);
    }

    // The hall never stands still. Its frames follow one another as in play, each drawn only if it differs from the
    // one before, in turns with runs of full-screen quads; the first hall frame after the quads is not counted, as it
    // follows a quad rather than the hall.
    void timeHall() {
        await("UI_HallScene");
        m_host.watch(nullptr);
        m_host.run(2);
        const Ref<Sprite> quad = fullScreenQuad();
        const auto hallFrame = [&] {
            m_host.step();
            m_host.draw();
            m_host.window().finish();
        };
        std::vector<double> hall, quadAlone;
        for (int turn = 0; turn < kHallTurns; ++turn) {
            hallFrame();
            for (int frame = 0; frame < kFramesPerHallTurn; ++frame) hall.push_back(timed(allThreads(), hallFrame));
            for (int frame = 0; frame < kFramesPerHallTurn; ++frame) {
                quadAlone.push_back(timed(allThreads(), [&] { drawAlone(*quad); }));
            }
        }
        m_figures["hall_frame_ms"] = median(hall);
        m_figures["hall_frame_vs_quad"] = median(hall) / median(quadAlone);
    }

    static Ref<Sprite> fullScreenQuad() {
        Ref<Sprite> quad = Sprite::create(std::make_shared<Texture>(Image(750, 1334, {90, 140, 200, 255})));
        quad->setPosition(winCentre());
        return quad;
    }

    // As the only thing in the frame.
    void drawAlone(Sprite& sprite) {
        Renderer::shared().beginFrame();
        sprite.visit(Renderer::shared(), {});
        rasterise();
    }

    // What rasterising costs is spent on other threads.
    clockid_t allThreads() const { return m_clock == CLOCK_MONOTONIC ? m_clock : CLOCK_PROCESS_CPUTIME_ID; }

    // The settings, the shop and a hint; a cleared board; a dead end, a revive, another dead end and the result.
    void playRound() {
        timeEveryFrame();
        for (const char* target : {"pause", "UI_SettingDialog > x.png", "addCoins", "UI_IAPNewShopDialog > close",
                                   "UI_FreeCoinsDialog > close", "hintButton"}) {
            tap(target);
        }
        play("clearing the board", kPairsOnBoard, Aim::Clear);
        loseUntil("reviveForCoins");
        tap("reviveForCoins");
        loseUntil("UI_GameFinishLayer");
        m_host.run(6);
        m_figures["worst_frame_ms"] = slowestFrame("the round");
        m_host.watch(nullptr);
        UI_Creator::createHallScene({});
    }

    // From the press to the end of the frame in which the match is scored and saved.
    void timeMatches() {
        std::vector<double> times;
        while (std::ssize(times) < kTimedMatches) {
            const NumberCube* card = cardToTap();
            if (!card) {
                play("looking for a tap", 1, Aim::Clear);
            } else {
                const int before = GameModel::getInstance()->getOperateTimes();
                times.push_back(timed(m_clock, [&, point = card->worldPosition()] {
                    m_host.touch(shell::TouchPhase::Began, point);
                    m_host.touch(shell::TouchPhase::Ended, point);
                    const auto isScored = [&] { return GameModel::getInstance()->getOperateTimes() != before; };
                    if (!m_session.runUntil(isScored, 1)) throw Failure("a tap did not match");
                }));
            }
            m_host.run(1);
        }
        m_figures["match_ms"] = std::reduce(times.begin(), times.end()) / kTimedMatches;
    }

    // With all that the driver does besides, such as solving the boards.
    void timePlayWithoutDrawing() {
        const auto firstFrame = Director::shared().getFrameCount();
        const double ms = timed(m_clock, [&] { play("without drawing", 3 * kPairsOnBoard, Aim::Clear); });
        m_figures["sim_speed"] = double(Director::shared().getFrameCount() - firstFrame) * Host::kFrame * 1000 / ms;
    }

    // A frame's time is that of its touches, its step and its recording, with the pictures that it loads.
    void timeEveryFrame() {
        m_host.watch([this, spent = 0.0](Host::Work kind, const std::function<void()>& work) mutable {
            spent += timed(m_clock, work);
            if (kind != Host::Work::Frame) return;
            spent += timed(m_clock, [&] { m_host.record(); });
            m_frames.push_back({std::exchange(spent, 0), m_doing, millisecondsOn(CLOCK_MONOTONIC) / 1000});
            if (m_frames.size() % kFramesPerRasterised != 0) return;
            m_host.submit();
            m_host.window().finish();
        });
    }

    // Of those since it was last asked. It lists the runners-up, to show where to look.
    double slowestFrame(std::string_view title) {
        std::vector<Frame> frames = std::exchange(m_frames, {});
        if (frames.empty()) return 0;
        std::ranges::sort(frames, std::greater(), &Frame::ms);
        fmt::print("The slowest of {} frames, {}:\n", frames.size(), title);
        frames.resize(std::min<size_t>(frames.size(), kSlowFramesListed));
        for (const Frame& frame : frames)
            fmt::print("{:8.1f} ms  at {:.3f}  {}\n", frame.ms, frame.endedAt, frame.during);
        return frames.front().ms;
    }

    static double timed(clockid_t clock, const std::function<void()>& work) {
        const double start = millisecondsOn(clock);
        work();
        return millisecondsOn(clock) - start;
    }

    void rasterise() {
        m_host.submit(true);
        m_host.window().finish();
    }

    void await(const std::string& target) {
        m_doing = "until " + target;
        if (!m_session.runUntil([&] { return shows(target); }, kPatience)) throw Failure(target + " never showed");
    }

    void tap(const std::string& target) {
        await(target);
        m_host.run(1);
        m_doing = "tap " + target;
        m_host.tap(drive::middleOf(*drive::findTarget(m_host, target)));
        m_host.run(0.5);
    }

    void play(const char* doing, int matches, Aim aim) {
        m_doing = doing;
        if (drive::playMatches(m_session, matches, aim) == 0)
            throw Failure(fmt::format("no match was made: {}", doing));
    }

    // Whatever else comes up on the way is tapped away.
    void loseUntil(const std::string& target) {
        m_doing = "losing, until " + target;
        for (int turns = 0; turns < kMostTurns && drive::findWayToMatch(m_session); ++turns) {
            m_host.run(1);
            drive::tryMatches(m_session, kPairsOnBoard, Aim::Lose);
            if (m_session.runUntil([&] { return shows(target); }, 15)) return;
        }
        throw Failure(target + " never showed");
    }

    bool shows(const std::string& target) { return !drive::findTargets(m_host, target).empty(); }

    GameMapLayer& board() { return static_cast<GameMapLayer&>(*drive::findTarget(m_host, "GameMapLayer")); }

    // A card that sees exactly one partner, or null.
    const NumberCube* cardToTap() {
        const GameMapLayer& cards = board();
        for (const NumberCube* card : cards.getAllCubes()) {
            const Cubes partners = cards.getAllCanMergeCubes(card->getRow(), card->getCol(), card->getNumber(), {}, {},
                                                             card->getSpecialType());
            if (partners.size() == 1) return card;
        }
        return nullptr;
    }

    drive::Session& m_session;
    Host& m_host;
    clockid_t m_clock;
    std::string m_doing;
    std::vector<Frame> m_frames;
    Figures m_figures;
};

}  // namespace

Figures playThrough(drive::Session& session, bool cpuTime) { return Playthrough(session, cpuTime).run(); }

}  // namespace bench
