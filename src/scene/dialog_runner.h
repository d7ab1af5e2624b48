// The dialogs the scene elements open, as typed requests, and the runner that shows them. The
// dialogs subsystem installs the real runner; tests install a ScriptedDialogRunner. Each request
// carries the dialog's resource id, the parent window, the values the dialog starts with and,
// after OK, the values it hands back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "scene/chart_exchange_records.h"

namespace scene {

inline constexpr int32_t kTitlesDialog = 7112;
inline constexpr int32_t kFootnotesDialog = 7118;
// "The dialog could not be opened."
inline constexpr int32_t kDialogFailedMessage = 7131;

struct DialogRequest {
    DialogRequest(int32_t id, int32_t parent) : resourceId(id), parentWindow(parent) {}
    virtual ~DialogRequest() = default;
    int32_t resourceId;
    int32_t parentWindow;
};

// The titles dialog: three texts of at most 72 characters and two justification choices; after
// OK the edited texts and choices are in the record.
struct TitlesDialogRequest : DialogRequest {
    TitlesDialogRequest(int32_t parent, const TitlesDlgRec& initial)
        : DialogRequest(kTitlesDialog, parent), titles(initial) {}
    TitlesDlgRec titles;
};

// The footnotes dialog: two texts and one justification choice.
struct FootnotesDialogRequest : DialogRequest {
    FootnotesDialogRequest(int32_t parent, const FootnotesDlgRec& initial)
        : DialogRequest(kFootnotesDialog, parent), footnotes(initial) {}
    FootnotesDlgRec footnotes;
};

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Runs the dialog modally inside the busy state; 1 OK, 0 cancel.
    virtual int16_t Run(DialogRequest& request) = 0;
};

// Installs the runner (not owned); null removes it.
void SetDialogRunner(DialogRunner* runner);
DialogRunner* GetDialogRunner();
// Runs a request through the installed runner; without one, message 7131 goes to the host's
// message service and the answer is 0.
int16_t RunDialog(DialogRequest& request);

// Answers each dialog by its resource id with a scripted result and an edit of the request made
// before answering; an id without a script answers 0. Records the ids it was asked for.
class ScriptedDialogRunner : public DialogRunner {
public:
    using Edit = std::function<void(DialogRequest&)>;
    void Script(int32_t resourceId, int16_t result, Edit edit = {});
    int16_t Run(DialogRequest& request) override;
    const std::vector<int32_t>& Asked() const { return asked_; }

private:
    struct Answer {
        int16_t result = 0;
        Edit edit;
    };
    std::map<int32_t, Answer> answers_;
    std::vector<int32_t> asked_;
};

}  // namespace scene
