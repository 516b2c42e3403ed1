// Says that an event is over and shows what it gave, a page for each postcard. Creating it ends the event.
#pragma once

#include "Prelude.h"
#include "game/UI/events/EventOutcome.h"

class UI_ActivityEndDialog;

// A pager: when the finger lifts it never glides, but has its dialog snap to a page.
class ActivityEndTableView : public TableView {
public:
    static ActivityEndTableView* create(Size page, Source source) {
        return make<ActivityEndTableView>(page, std::move(source), Direction::Horizontal);
    }
    UI_ActivityEndDialog* getGuideDialog() const { return m_dialog; }
    void setGuideDialog(UI_ActivityEndDialog* dialog) { m_dialog = dialog; }

    void onTouchEnded(const Touch& touch) override;

private:
    UI_ActivityEndDialog* m_dialog = nullptr;
};

class UI_ActivityEndDialog : public Layer {
public:
    static UI_ActivityEndDialog* create(int eventId, EActivityType kind) {
        return make<UI_ActivityEndDialog>(eventId, kind);
    }
    bool init(int eventId, EActivityType kind);

    void toDoneMenuItem();
    void toCloseMenuItem();
    // Turns one page the way that the pager was dragged, or springs back.
    void checkTableViewPos();
    void scrollToRow(int page);

private:
    void addTexts(Node* frame, bool allCollected);
    void addPageDots(Node* frame);
    void createTableView(Node* panel);
    void refreshUI();
    void close(const std::string& sound);
    static void exitFinishCall();

    EventOutcome m_outcome;
    int m_pageIndex = 0;
    float m_snapOffset = 0;
    bool m_closing = false;
    std::vector<Node*> m_dotHighlights;
    ActivityEndTableView* m_pager = nullptr;
};
