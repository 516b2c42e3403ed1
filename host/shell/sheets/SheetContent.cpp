/*
 * Turns the name of a sheet's kind into the texts, picture and buttons it shows. Kinds not in the
 * table become an alert made of the host's own texts.
 */
#include "host/shell/sheets/SheetContent.h"

#include <map>

namespace shell {

SheetContent describeSheet(const std::string& kind, const SheetTexts& texts) {
    // Built anew on each call, because the purchase headline and the share body come from this
    // call's `texts`. The two films have no accept text, so their one button declines.
    const std::map<std::string, SheetContent> sheets = {
        {"video", {.title = "host_video_title", .isFilm = true, .body = "host_video_text", .decline = "host_skip"}},
        {"interstitial",
         {.title = "host_break_title", .isFilm = true, .body = "host_break_text", .decline = "host_skip"}},
        {"purchase",
         {.title = "host_store_title",
          .picture = "purchase",
          .headline = texts[0],
          .body = "host_purchase_text",
          .accept = "host_buy",
          .decline = "host_cancel"}},
        {"share",
         {.title = "host_share_title",
          .picture = "share",
          .body = texts[0],
          .accept = "host_copy",
          .decline = "host_cancel"}},
        {"review",
         {.title = "host_review_title", .picture = "review", .body = "host_review_text", .accept = "host_ok"}},
        {"store", {.title = "host_store_title", .picture = "store", .body = "host_store_text", .accept = "host_ok"}},
        {"consent",
         {.title = "host_consent_title",
          .picture = "privacy",
          .body = "host_consent_text",
          .accept = "host_allow",
          .decline = "host_refuse"}},
        {"privacy",
         {.title = "host_privacy_title", .picture = "privacy", .body = "host_privacy_text", .accept = "host_ok"}},
        {"exit",
         {.title = "host_alert_title",
          .picture = "alert",
          .body = "host_exit_text",
          .accept = "host_ok",
          .decline = "host_cancel"}},
        {"terms", {.title = "host_terms_title", .picture = "terms", .body = "host_terms_text", .accept = "host_ok"}},
    };
    if (const auto found = sheets.find(kind); found != sheets.end()) return found->second;
    // The alert takes message, title and button from `texts` in that order. With {"Saved", "", ""}
    // it says "Saved" under the default title, with the default button. It has no decline text, so
    // its one button accepts.
    return {.title = texts[1].empty() ? "host_alert_title" : texts[1],
            .picture = "alert",
            .body = texts[0],
            .accept = texts[2].empty() ? "host_ok" : texts[2]};
}

}  // namespace shell
