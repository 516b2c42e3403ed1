// The postcard event's screens, the events' opening and end, and the collection.
#include "common/Kit.h"
#include "game/UI/events/UI_ActivityEndDialog.h"
#include "game/UI/events/UI_ActivityOpenDialog.h"
#include "game/UI/events/UI_CollectionDescDialog.h"
#include "game/UI/events/UI_CollectionDialog.h"
#include "game/UI/events/UI_PostCardLayer.h"
#include "game/UI/events/UI_PostcardRewardDialog.h"
#include "game/events/ActivityManager.h"
#include "tools/drive/Screens.h"

namespace {

int whole(drive::Arguments& arguments, int otherwise) { return static_cast<int>(arguments.number(otherwise)); }

// Reports levels 1 up to the given number as ended, one after the other. Without an argument the
// number is 0 and the event stays as it is. The openers below call this before they create their
// screen, so that it is built from the new progress.
void winLevels(drive::Arguments& arguments) {
    const int levels = whole(arguments, 0);
    for (int level = 1; level <= levels; ++level) ActivityManager::instance()->endLevel(level);
}

void openPage(drive::Arguments& arguments) {
    winLevels(arguments);
    // The postcard page is part of the hall, so this builds a whole hall scene on tab 2 instead of
    // showing a dialog.
    UI_Creator::createHallScene({.tab = 2, .crossFade = false});
}

void openDialog(drive::Arguments& arguments) {
    winLevels(arguments);
    drive::show(UI_PostCardLayer::create(false, false), 198);
}

void openReward(drive::Arguments& arguments) {
    const int group = whole(arguments, 0);
    // Odd groups pass true and even ones false, so groups 0 and 2 give one form of the dialog and
    // 1 and 3 the other.
    drive::show(UI_PostcardRewardDialog::create(group, group % 2 == 1));
}

void openOpening(drive::Arguments& arguments) {
    drive::show(UI_ActivityOpenDialog::create(static_cast<EActivityOpenType>(whole(arguments, 0))));
}

void openEnd(drive::Arguments& arguments) {
    // The kind has to be read before winLevels, which takes the next argument as the number of
    // levels.
    const int kind = whole(arguments, kPostCardEvent);
    winLevels(arguments);
    // The match event takes its id from its own calendar; every other kind takes it from the
    // ActivityManager, which serves here as an EventCalendar too.
    const EventCalendar* calendar = kind == kMatchEvent ? EventCalendar::ofMatches() : ActivityManager::instance();
    drive::show(UI_ActivityEndDialog::create(calendar->getID(), kind));
}

void openCollection(drive::Arguments& arguments) {
    winLevels(arguments);
    drive::show(UI_CollectionDialog::create(true), 100);
}

void describeItem(drive::Arguments& arguments) {
    const int kind = whole(arguments, UI_CollectionDescDialog::kPostcard);
    // Only the medal has a title of its own; any other kind gets the event's name. The id, level
    // and dates are fixed samples.
    const std::string title = localized(kind == UI_CollectionDescDialog::kMedal ? "medalTips1" : "activity_name_0");
    drive::show(UI_CollectionDescDialog::create(
        {.kind = kind, .id = 0, .level = 1, .year = 2026, .month = 3, .text = title, .subText = "2026.1.20"}));
}

const drive::Screens kScreens = {
    {"UI_HallPostCardLayer", openPage},         // [LEVELS WON]
    {"UI_PostCardLayer", openDialog},           // [LEVELS WON]
    {"UI_PostcardRewardDialog", openReward},    // [GROUP]
    {"UI_ActivityOpenDialog", openOpening},     // [KIND]
    {"UI_ActivityEndDialog", openEnd},          // [KIND] [LEVELS WON]
    {"UI_CollectionDialog", openCollection},    // [LEVELS WON]
    {"UI_CollectionDescDialog", describeItem},  // [KIND]
};

}  // namespace
