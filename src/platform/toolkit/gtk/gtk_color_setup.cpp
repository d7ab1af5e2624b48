// The GTK colour chooser as the colour dialog's presenter, and the GTK page set-up as the
// printer set-up.
#include "platform/toolkit/gtk/gtk_color_setup_internal.h"

#include <gtk/gtk.h>

#include <cmath>

#include "platform/hostsvc/printing.h"
#include "platform/toolkit/gtk/gtk_window_owner_internal.h"
#include "platform/win/choose_color.h"

namespace toolkit::gtk {

namespace {

// The dialog's colours are 0x00BBGGRR.
GdkRGBA ToRgba(uint32_t c) {
    // Red is the lowest byte: 0x000080FF gives red 1.0, green 128/255 (about 0.502) and blue 0.
    return GdkRGBA{(c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0, 1.0};
}

uint32_t FromRgba(const GdkRGBA& c) {
    // Clamped first, so that no channel can spill into its neighbour's byte. Rounding rather than
    // truncating brings a byte that went through ToRgba back unchanged.
    auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255)); };
    return byte(c.red) | (byte(c.green) << 8) | (byte(c.blue) << 16);
}

// p->color is the starting colour and, only when the answer is true, the chosen one. Any response
// but OK leaves it as it was.
bool PresentColor(win::ColorPresentation* p, void (*help)(void* context), void* context) {
    GtkWidget* dialog = gtk_color_chooser_dialog_new(p->dialog->title.c_str(), OwnerWindow(0));
    GtkColorChooser* chooser = GTK_COLOR_CHOOSER(dialog);
    GdkRGBA custom[16];
    for (int i = 0; i < 16; ++i) custom[i] = ToRgba(p->custom[i]);
    // Sixteen colours at 8 to a line make two rows. The first palette added also removes GTK's
    // default ones, so only the dialog's custom colours are offered.
    gtk_color_chooser_add_palette(chooser, GTK_ORIENTATION_HORIZONTAL, 8, 16, custom);
    GdkRGBA initial = ToRgba(p->color);
    gtk_color_chooser_set_rgba(chooser, &initial);
    if (GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK))
        gtk_button_set_label(GTK_BUTTON(ok), p->dialog->okText.c_str());
    if (p->showHelp) gtk_dialog_add_button(GTK_DIALOG(dialog), "_Help", GTK_RESPONSE_HELP);
    // Help ends gtk_dialog_run but not the dialog, so it runs again with the user's selection kept
    // until another response comes.
    int response;
    while ((response = gtk_dialog_run(GTK_DIALOG(dialog))) == GTK_RESPONSE_HELP) help(context);
    const bool chosen = response == GTK_RESPONSE_OK;
    if (chosen) {
        GdkRGBA rgba;
        gtk_color_chooser_get_rgba(chooser, &rgba);
        p->color = FromRgba(rgba);
    }
    gtk_widget_destroy(dialog);
    return chosen;
}

int16_t PageSetup(hostsvc::PrinterSettings* settings) {
    GtkPageSetup* setup = gtk_print_run_page_setup_dialog(OwnerWindow(0), nullptr, nullptr);
    if (setup == nullptr) return 0;
    // The cast drops the fraction: a width of 215.9 mm is stored as 215.
    settings->widthMm = static_cast<int16_t>(gtk_page_setup_get_paper_width(setup, GTK_UNIT_MM));
    settings->heightMm = static_cast<int16_t>(gtk_page_setup_get_paper_height(setup, GTK_UNIT_MM));
    // GTK's paper width and height already follow the orientation, so the swap stores the upright
    // sheet: A4 landscape arrives as 297 by 210 and is kept as 210 by 297.
    if (gtk_page_setup_get_orientation(setup) == GTK_PAGE_ORIENTATION_LANDSCAPE) {
        int16_t w = settings->widthMm;
        settings->widthMm = settings->heightMm;
        settings->heightMm = w;
    }
    // The dialog call hands over a reference, which is released once the sizes are read.
    g_object_unref(setup);
    return 1;
}

}  // namespace

void InstallGtkColorAndSetup() {
    win::SetColorPresenter(&PresentColor);
    hostsvc::SetPrinterSetupHook(&PageSetup);
}

void RemoveGtkColorAndSetup() {
    win::SetColorPresenter(nullptr);
    hostsvc::SetPrinterSetupHook(nullptr);
}

}  // namespace toolkit::gtk
