// Host message boxes and the choosers as modal GTK dialogs; every box is also printed as headless, and a box the
// host was given an answer for (--answer) is answered without showing it.
#include "platform/toolkit/gtk/gtk_message_handler_internal.h"

#include <gtk/gtk.h>

#include "platform/hostsvc/host_services.h"
#include "platform/toolkit/gtk/gtk_color_setup_internal.h"
#include "platform/toolkit/gtk/gtk_window_owner_internal.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/mdi_manager.h"

namespace toolkit::gtk {

namespace {

// Puts a GTK message handler and chooser into the host's hooks and takes them out again. Show and
// Choose each build a dialog with the window from OwnerWindow(0) as parent, wait in
// gtk_dialog_run, which keeps handling GTK events meanwhile, and destroy the dialog before
// returning a code. The statics hold the one handler, the one it replaced and whether it is in
// place, so install and remove work as a pair.
class GtkMessageHandler : public hostsvc::MessageHandler {
public:
    int16_t Show(const hostsvc::Message& message) override {
        hostsvc::StderrMessageHandler printer;
        if (hostsvc::FindAnswer(message.id, nullptr)) return printer.Show(message);
        // Only the printed text matters here; the answer comes from the dialog below.
        printer.Show(message);
        const bool question = message.kind == hostsvc::MessageKind::Question;
        GtkWidget* dialog = gtk_message_dialog_new(OwnerWindow(0), GTK_DIALOG_MODAL,
                                                   question ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO,
                                                   question ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK, "%s",
                                                   message.text.c_str());
        if (!message.caption.empty()) gtk_window_set_title(GTK_WINDOW(dialog), message.caption.c_str());
        const int response = gtk_dialog_run(GTK_DIALOG(dialog));
        gtk_widget_destroy(dialog);
        if (question) {
            if (response == GTK_RESPONSE_YES) return hostsvc::kAnswerYes;
            // Closing the box gives neither yes nor no, for example GTK_RESPONSE_DELETE_EVENT, and
            // so counts as dismissed.
            return response == GTK_RESPONSE_NO ? hostsvc::kAnswerNo : hostsvc::kAnswerDismissed;
        }
        return hostsvc::kAnswerOk;
    }
};

// The chooser as a GTK file chooser dialog.
int16_t Choose(const std::string& documentName, const std::string& title, std::string* chosen, int16_t mode) {
    const bool file = mode == kChooseFile;
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        title.c_str(), OwnerWindow(0), file ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Cancel",
        GTK_RESPONSE_CANCEL, file ? "_Save" : "_Select", GTK_RESPONSE_ACCEPT, nullptr);
    if (file && !documentName.empty()) gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), documentName.c_str());
    // Stays 0 on cancel, on close and when the choice has no local file name; *chosen is then
    // untouched.
    int16_t answer = 0;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
        if (name) {
            if (chosen) *chosen = name;
            g_free(name);
            // An accepted file gives 2, an accepted folder 1.
            answer = file ? 2 : 1;
        }
    }
    gtk_widget_destroy(dialog);
    return answer;
}

GtkMessageHandler handler;
hostsvc::MessageHandler* previous = nullptr;
bool installed = false;

}  // namespace

void InstallGtkMessageHandler() {
    if (installed) return;
    // Read before the handler is set: afterwards this would yield our own handler, and removal
    // would put that back. The guard above prevents the same on a second install.
    previous = &hostsvc::CurrentMessageHandler();
    hostsvc::SetMessageHandler(&handler);
    SetChooserHook(&Choose);
    InstallGtkColorAndSetup();
    installed = true;
}

void RemoveGtkMessageHandler() {
    if (!installed) return;
    hostsvc::SetMessageHandler(previous);
    SetChooserHook(nullptr);
    RemoveGtkColorAndSetup();
    installed = false;
}

}  // namespace toolkit::gtk
