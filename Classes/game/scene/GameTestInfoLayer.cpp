/*
 * Lays out a column of text lines and fills them from the game model, the data service and the
 * play history. Some lines are written once at the start, while those that can change during a
 * game are rewritten by a timed refresh. The pair count comes from outside through its own method,
 * and the history line stays hidden until it is toggled.
 */
#include "game/scene/GameTestInfoLayer.h"

#include <fmt/format.h>

#include "common/Kit.h"
#include "game/model/CurrentGame.h"
#include "game/model/GameModel.h"
#include "game/model/NewGamePlayManager.h"

bool GameTestInfoLayer::init() {
    // The first line stands 800 below the safe top edge and each next one 25 lower, so the ninth
    // is 200 below the first.
    float y = winSize().height - QHUtilities::GetSafeHeightTop() - 800;
    for (Label*& line : m_lines) {
        line = add(createTestInfoLabel(), {.at = Vec2{5, y}, .anchor = anchor::kLeft});
        y -= 25;
    }
    updateDiffVer();
    updateABVer();
    updateMapLib();
    updateTableId();
    updateGameEasyMode();
    updateGamePlayTimes(false);
    return true;
}

Label* GameTestInfoLayer::createTestInfoLabel() {
    return UIResMgr::creatStringLabel("", 24, 0, kWhite, {kBlack, 2}, Shadow{shadow_color, {0, -1}});
}

void GameTestInfoLayer::update(float dt) {
    m_sinceRefresh += dt;
    // Text is rebuilt at most once in half a second, not on each frame. The timer restarts from
    // zero, so a long frame causes one refresh, not several.
    if (m_sinceRefresh < 0.5f) return;
    m_sinceRefresh = 0;
    updatePlayTime();
    updateMapLib();
    updateTableId();
    updateGamePlayTimes(true);
    updateGameEasyMode();
}

void GameTestInfoLayer::updateDiffVer() {
    m_lines[kVersion]->setText(fmt::format("Ver: {}", GameDataService::getGameInstance()->GetDiffVersion()));
}

void GameTestInfoLayer::updateABVer() {
    m_lines[kGroup]->setText(fmt::format("AB: {}", QHUtilities::getFirebaseABIndex()));
}

void GameTestInfoLayer::updateMapLib() { m_lines[kLibrary]->setText(fmt::format("Lib: {}", model().getMapLibId())); }

void GameTestInfoLayer::updateTableId() {
    m_lines[kTable]->setText(fmt::format("TableId: {}", model().getInitTableId()));
}

void GameTestInfoLayer::updatePlayTime() {
    m_lines[kTime]->setText("Time: " + QHUtilities::GetTimeString(static_cast<int>(model().getPlayTime()), false));
}

void GameTestInfoLayer::updateGamePlayTimes(bool keepVisibility) {
    std::vector<int> games = NewGamePlayManager::getInstance()->getLast30GamesDiff();
    // The list is a local copy, raised by one for display. The counting below has to add the same
    // one, or it would look for the wrong values.
    for (int& playModel : games) ++playModel;
    const auto count = [&](int playModel) { return std::ranges::count(games, playModel + 1); };
    // One easy, one hard and one expert game give "1,1,1--" followed by the three raised values in
    // the order of the list.
    m_lines[kHistory]->setText(fmt::format("{},{},{}--{}", count(kPlayModelEasy), count(kPlayModelHard),
                                           count(kPlayModelExpert), fmt::join(games, ",")));
    // The periodic refresh passes true, so that rewriting the text does not undo the tester's
    // choice to show or hide the line.
    if (!keepVisibility) m_lines[kHistory]->setVisible(false);
}

void GameTestInfoLayer::updateGameEasyMode() {
    m_lines[kEasyMode]->setText(fmt::format("DiffNew: {}", model().getIsChallengeActivityEasy() ? "Easy" : "Normal"));
}

void GameTestInfoLayer::updateGameNowMergePair(int pairs) {
    m_lines[kPairs]->setText(fmt::format("NowPair: {}", pairs));
}

void GameTestInfoLayer::showGamePlayTimes() {
    Label* history = m_lines[kHistory];
    history->setOutline(kBlack, 3);
    history->setShadow({255, 0, 0}, {2, -2});
    // Each call flips the visibility; the outline and shadow set above are the same each time.
    history->setVisible(!history->isVisible());
}
