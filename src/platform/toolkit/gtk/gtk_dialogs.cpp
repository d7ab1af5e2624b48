// Resource dialogs as GTK windows with native widgets.
#include "platform/toolkit/gtk/gtk_dialogs_internal.h"

#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_png_internal.h"
#include "platform/toolkit/gtk/gtk_widget_picture_internal.h"
#include "platform/toolkit/gtk/gtk_window_owner_internal.h"
#include "platform/toolkit/system_menu.h"
#include "platform/toolkit/window_class.h"

namespace toolkit::gtk {

namespace {

struct ShownDialog {
    GtkWidget* window = nullptr;
    GtkWidget* fixed = nullptr;
    GtkWidget* menu = nullptr;  // the last pop-up of the system menu's own entries
    bool shownOnce = false;     // the keyboard is set up when the dialog first shows
    bool focusGiven = false;    // the dialog's code put the focus on a control before that
    WindowId focused = 0;       // the control whose widget has the focus
};

struct ShownControl {
    WindowId dialog = 0;
    GtkWidget* widget = nullptr;  // what sits in the dialog
    GtkWidget* inner = nullptr;   // the widget that holds the state (an entry, a list box)
    GtkWidget* partner = nullptr; // a radio button's hidden group mate, active while it is off
};

std::map<WindowId, ShownDialog> dialogs;
std::map<WindowId, ShownControl> controls;
int updating = 0;  // > 0 while the model is shown in the widgets: their signals are not the user's

gpointer IdPointer(WindowId id) { return GINT_TO_POINTER(id); }
WindowId IdOf(gpointer p) { return GPOINTER_TO_INT(p); }

// The engine's single-byte text (Windows-1252) and UTF-8.
std::string ToUtf8(const std::string& text) {
    gchar* u = g_convert(text.c_str(), static_cast<gssize>(text.size()), "UTF-8", "WINDOWS-1252", nullptr, nullptr, nullptr);
    if (!u) return text;
    std::string out(u);
    g_free(u);
    return out;
}

std::string FromUtf8(const char* text) {
    gchar* b = g_convert_with_fallback(text, -1, "WINDOWS-1252", "UTF-8", "?", nullptr, nullptr, nullptr);
    if (!b) return text;
    std::string out(b);
    g_free(b);
    return out;
}

WindowId DialogOfControl(WindowId control) {
    const WindowState* w = FindWindow(control);
    return w ? w->parent : 0;
}

int16_t IdOfControl(WindowId control) {
    const ControlState* c = ControlOf(control);
    return c ? c->controlId : 0;
}

void Report(const std::string& failure) {
    if (!failure.empty()) std::fprintf(stderr, "chartengine: %s\n", failure.c_str());
}

void OnClicked(GtkButton*, gpointer data) {
    if (updating) return;
    const WindowId c = IdOf(data);
    Report(UserClick(DialogOfControl(c), IdOfControl(c)));
}

// A check or radio button only notifies: the widget goes back to the model's state until the
// dialog sets it.
void OnToggled(GtkToggleButton* button, gpointer data) {
    if (updating) return;
    const WindowId c = IdOf(data);
    const ControlState* state = ControlOf(c);
    if (!state) return;
    ++updating;
    if (auto s = controls.find(c); s != controls.end() && s->second.partner && state->check == 0) {
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(s->second.partner), TRUE);
    } else {
        gtk_toggle_button_set_active(button, state->check != 0);
    }
    --updating;
    Report(UserClick(DialogOfControl(c), state->controlId));
}

void OnEntryChanged(GtkEditable* editable, gpointer data) {
    if (updating) return;
    const WindowId c = IdOf(data);
    const std::string text = FromUtf8(gtk_entry_get_text(GTK_ENTRY(editable)));
    if (text == GetWindowTitle(c)) return;
    Report(UserType(DialogOfControl(c), IdOfControl(c), text));
}

void OnComboChanged(GtkComboBox* combo, gpointer data) {
    if (updating) return;
    const WindowId c = IdOf(data);
    const int active = gtk_combo_box_get_active(combo);
    if (active < 0 || active == ComboGetSel(c)) return;
    Report(UserSelect(DialogOfControl(c), IdOfControl(c), {active}));
}

void OnListSelection(GtkListBox* list, gpointer data) {
    if (updating) return;
    const WindowId c = IdOf(data);
    std::vector<int32_t> rows;
    GList* selected = gtk_list_box_get_selected_rows(list);
    for (GList* l = selected; l; l = l->next) rows.push_back(gtk_list_box_row_get_index(GTK_LIST_BOX_ROW(l->data)));
    g_list_free(selected);
    if (!rows.empty()) Report(UserSelect(DialogOfControl(c), IdOfControl(c), rows));
}

void OnRowActivated(GtkListBox*, GtkListBoxRow*, gpointer data) {
    const WindowId c = IdOf(data);
    Report(UserDoubleClick(DialogOfControl(c), IdOfControl(c)));
}

// The system menu entries beyond the window system's own (the host's move entries): a pop-up on
// a right click in a list, and Alt+Up and Alt+Down for the move entries.
void OnMenuEntry(GtkMenuItem* item, gpointer data) {
    Report(UserChooseMenu(IdOf(data), GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), "entry"))));
}

bool IsOwnEntry(const MenuItem& m) { return !m.IsSeparator() && m.id != kSystemMenuMove && m.id != kSystemMenuClose; }

gboolean OnListButton(GtkWidget*, GdkEventButton* event, gpointer data) {
    if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_SECONDARY) return FALSE;
    const WindowId dialog = DialogOfControl(IdOf(data));
    auto d = dialogs.find(dialog);
    const std::vector<MenuItem>* entries = GetSystemMenu(dialog);
    if (d == dialogs.end() || !entries || std::none_of(entries->begin(), entries->end(), IsOwnEntry)) return FALSE;
    if (d->second.menu) gtk_widget_destroy(d->second.menu);
    GtkWidget* menu = d->second.menu = gtk_menu_new();
    gtk_menu_attach_to_widget(GTK_MENU(menu), d->second.window, nullptr);  // goes with the dialog
    for (const MenuItem& m : *entries) {
        if (!IsOwnEntry(m)) continue;
        GtkWidget* item = gtk_menu_item_new_with_label(ToUtf8(m.text).c_str());
        g_object_set_data(G_OBJECT(item), "entry", GINT_TO_POINTER(m.id));
        gtk_widget_set_sensitive(item, m.enabled);
        g_signal_connect(item, "activate", G_CALLBACK(OnMenuEntry), IdPointer(dialog));
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    }
    gtk_widget_show_all(menu);
    gtk_menu_popup_at_pointer(GTK_MENU(menu), reinterpret_cast<GdkEvent*>(event));
    return TRUE;
}

// The control the keyboard starts on: the first usable tab stop that takes input (not a
// button), else the first usable tab stop; 0 for none.
WindowId FirstField(WindowId dialog) {
    const WindowState* d = FindWindow(dialog);
    WindowId first = 0;
    for (WindowId id : d ? d->children : std::vector<WindowId>{}) {
        const WindowState* w = FindWindow(id);
        if (!w || !w->control || !w->control->tabStop || !w->visible || !w->enabled || !controls.count(id)) continue;
        const ControlKind kind = w->control->kind;
        if (kind != ControlKind::Push && kind != ControlKind::Arrow) return id;
        if (!first) first = id;
    }
    return first;
}

// The control window whose widget holds the dialog's keyboard focus, 0 for none.
WindowId FocusedControl(WindowId dialog, GtkWidget* window) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
    if (!focus) return 0;
    for (const auto& [id, c] : controls)
        if (c.dialog == dialog && (focus == c.widget || gtk_widget_is_ancestor(focus, c.widget))) return id;
    return 0;
}

bool IsKind(WindowId control, ControlKind kind) {
    const ControlState* c = ControlOf(control);
    return c && c->kind == kind;
}

// Puts the keyboard focus on the control: on its widget, or where the widget holds it (a drop-down
// list's button, a list's row).
void GiveFocus(const ShownControl& c) {
    if (gtk_widget_get_can_focus(c.inner)) {
        gtk_widget_grab_focus(c.inner);
    } else {
        gtk_widget_child_focus(c.inner, GTK_DIR_TAB_FORWARD);
    }
}

// Tab and Shift+Tab: the next tab stop in the template's order, as the model walks it.
void MoveFocus(WindowId dialog, GtkWidget* window, bool back) {
    WindowId next = GetNextDlgTabItem(dialog, FocusedControl(dialog, window), back);
    if (!next) next = FirstField(dialog);
    if (auto c = controls.find(next); c != controls.end()) GiveFocus(c->second);
}

// Escape is Cancel, Enter the default button (a focused push button takes it itself, as GTK
// clicks it), Tab the template's order (a window of a class that wants the key takes it).
bool DialogKeys(WindowId dialog, GtkWidget* window, const GdkEventKey& event) {
    if (event.state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return false;
    switch (event.keyval) {
        case GDK_KEY_Escape: UserEscape(dialog); return true;
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter:
            if (IsKind(FocusedControl(dialog, window), ControlKind::Push)) return false;
            UserEnter(dialog);
            return true;
        case GDK_KEY_Tab:
        case GDK_KEY_KP_Tab:
        case GDK_KEY_ISO_Left_Tab:
            if (IsKind(FocusedControl(dialog, window), ControlKind::Custom)) return false;
            MoveFocus(dialog, window, event.keyval == GDK_KEY_ISO_Left_Tab || (event.state & GDK_SHIFT_MASK));
            return true;
        default: return false;
    }
}

gboolean OnDialogKey(GtkWidget* window, GdkEventKey* event, gpointer data) {
    if (DialogKeys(IdOf(data), window, *event)) return TRUE;
    if (!(event->state & GDK_MOD1_MASK)) return FALSE;
    int32_t entry = 0;
    if (event->keyval == GDK_KEY_Up || event->keyval == GDK_KEY_KP_Up) entry = kMoveUpMenuItem;
    if (event->keyval == GDK_KEY_Down || event->keyval == GDK_KEY_KP_Down) entry = kMoveDownMenuItem;
    const MenuItem* item = entry ? FindSystemMenuItem(IdOf(data), entry) : nullptr;
    if (!item) return FALSE;
    // A greyed entry takes the key and does nothing.
    if (item->enabled) Report(UserChooseMenu(IdOf(data), entry));
    return TRUE;
}

// A window of a class: its picture buffer on a drawing area; the mouse and keys go to its
// procedure.
gboolean OnCustomDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    const WindowState* w = FindWindow(IdOf(data));
    if (!w || w->picture.pixels.empty()) return FALSE;
    PaintPictureBuffer(w->picture, cr);
    return TRUE;
}

gboolean OnCustomButton(GtkWidget* widget, GdkEventButton* event, gpointer data) {
    if (event->button != 1 || (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE)) return FALSE;
    const WindowState* w = FindWindow(IdOf(data));
    if (!w || !w->enabled) return TRUE;  // a disabled window takes no mouse
    if (event->type == GDK_BUTTON_PRESS) gtk_widget_grab_focus(widget);
    SetShiftDown((event->state & GDK_SHIFT_MASK) != 0);
    UserMouse(IdOf(data), event->type == GDK_BUTTON_PRESS ? WM_LBUTTONDOWN : WM_LBUTTONUP, static_cast<int32_t>(event->x),
              static_cast<int32_t>(event->y));
    return TRUE;
}

gboolean OnCustomMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
    UserMouse(IdOf(data), WM_MOUSEMOVE, static_cast<int32_t>(event->x), static_cast<int32_t>(event->y));
    return TRUE;
}

gboolean OnCustomKey(GtkWidget*, GdkEventKey* event, gpointer data) {
    SetShiftDown((event->state & GDK_SHIFT_MASK) != 0);
    int32_t key = 0;
    if (event->keyval == GDK_KEY_Tab || event->keyval == GDK_KEY_ISO_Left_Tab) {
        key = 9;
    } else if (event->keyval == GDK_KEY_space) {
        key = 32;
    } else if (event->keyval < 128) {
        key = static_cast<int32_t>(event->keyval);
    }
    if (key == 0) return FALSE;
    UserKey(IdOf(data), key);
    return TRUE;
}

gboolean OnCustomFocusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
    SetFocus(IdOf(data));
    return FALSE;
}

GtkWidget* MakeCustomWidget(gpointer id) {
    GtkWidget* widget = gtk_drawing_area_new();
    gtk_widget_set_can_focus(widget, TRUE);
    gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                      GDK_KEY_PRESS_MASK | GDK_FOCUS_CHANGE_MASK);
    g_signal_connect(widget, "draw", G_CALLBACK(OnCustomDraw), id);
    g_signal_connect(widget, "button-press-event", G_CALLBACK(OnCustomButton), id);
    g_signal_connect(widget, "button-release-event", G_CALLBACK(OnCustomButton), id);
    g_signal_connect(widget, "motion-notify-event", G_CALLBACK(OnCustomMotion), id);
    g_signal_connect(widget, "key-press-event", G_CALLBACK(OnCustomKey), id);
    g_signal_connect(widget, "focus-in-event", G_CALLBACK(OnCustomFocusIn), id);
    return widget;
}

// An edit field tells its dialog when it gains and loses the screen's focus (a dialog checks what
// was typed as the focus leaves); buttons and lists do not, as clicks are all they report.
bool ReportsFocus(WindowId control) {
    return IsKind(control, ControlKind::Edit) || IsKind(control, ControlKind::EditCombo);
}

void OnSetFocus(GtkWindow*, GtkWidget* widget, gpointer data) {
    auto d = dialogs.find(IdOf(data));
    if (d == dialogs.end()) return;
    WindowId now = 0;
    for (const auto& [id, c] : controls)
        if (c.dialog == d->first && widget && (widget == c.widget || gtk_widget_is_ancestor(widget, c.widget)))
            now = id;
    const WindowId was = d->second.focused;
    if (now == was) return;
    d->second.focused = now;
    if (updating) return;
    if (was && WindowExists(was) && ReportsFocus(was)) NotifyControl(was, 1, 0);
    if (now && ReportsFocus(now)) NotifyControl(now, 1, 1);
}

gboolean OnDialogDelete(GtkWidget*, GdkEvent*, gpointer data) {
    Report(UserClose(IdOf(data)));
    return TRUE;  // the widgets go when the model says so
}

const char* ArrowIcon(int16_t mode) {
    static const char* icons[] = {"go-previous", "go-next", "go-up", "go-down"};
    return icons[mode >= 0 && mode <= 3 ? mode : 0];
}

GtkWidget* MakeWidget(const WindowState& w, ShownControl* shown) {
    const ControlState& c = *w.control;
    const gpointer id = IdPointer(w.id);
    GtkWidget* widget = nullptr;
    switch (c.kind) {
        case ControlKind::Push:
            widget = gtk_button_new_with_label(ToUtf8(w.title).c_str());
            g_signal_connect(widget, "clicked", G_CALLBACK(OnClicked), id);
            break;
        case ControlKind::Check:
            widget = gtk_check_button_new_with_label(ToUtf8(w.title).c_str());
            g_signal_connect(widget, "toggled", G_CALLBACK(OnToggled), id);
            break;
        case ControlKind::Radio:
            // A radio group always has one active button: the hidden mate is it while this one
            // is off, so that the model's state (checked or not, whatever the others) shows.
            widget = gtk_radio_button_new_with_label(nullptr, ToUtf8(w.title).c_str());
            shown->partner = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(widget));
            g_object_ref_sink(shown->partner);
            g_signal_connect(widget, "toggled", G_CALLBACK(OnToggled), id);
            break;
        case ControlKind::Edit:
            widget = gtk_entry_new();
            gtk_entry_set_width_chars(GTK_ENTRY(widget), 1);  // as wide as the template says
            g_signal_connect(widget, "changed", G_CALLBACK(OnEntryChanged), id);
            break;
        case ControlKind::Text:
            widget = gtk_label_new(ToUtf8(w.title).c_str());
            gtk_label_set_xalign(GTK_LABEL(widget), 0);
            break;
        case ControlKind::List: {
            widget = gtk_scrolled_window_new(nullptr, nullptr);
            shown->inner = gtk_list_box_new();
            gtk_list_box_set_selection_mode(GTK_LIST_BOX(shown->inner), GTK_SELECTION_MULTIPLE);
            gtk_list_box_set_activate_on_single_click(GTK_LIST_BOX(shown->inner), FALSE);
            gtk_container_add(GTK_CONTAINER(widget), shown->inner);
            g_signal_connect(shown->inner, "selected-rows-changed", G_CALLBACK(OnListSelection), id);
            g_signal_connect(shown->inner, "row-activated", G_CALLBACK(OnRowActivated), id);
            g_signal_connect(shown->inner, "button-press-event", G_CALLBACK(OnListButton), id);
            break;
        }
        case ControlKind::Combo:
            widget = gtk_combo_box_text_new();
            // An empty list still takes the focus, as the template's tab stops want it.
            gtk_combo_box_set_button_sensitivity(GTK_COMBO_BOX(widget), GTK_SENSITIVITY_ON);
            g_signal_connect(widget, "changed", G_CALLBACK(OnComboChanged), id);
            break;
        case ControlKind::EditCombo:
            widget = gtk_combo_box_text_new_with_entry();
            shown->inner = gtk_bin_get_child(GTK_BIN(widget));
            gtk_entry_set_width_chars(GTK_ENTRY(shown->inner), 1);
            g_signal_connect(widget, "changed", G_CALLBACK(OnComboChanged), id);
            g_signal_connect(shown->inner, "changed", G_CALLBACK(OnEntryChanged), id);
            break;
        case ControlKind::Arrow:
            widget = gtk_button_new_from_icon_name(ArrowIcon(c.arrowMode), GTK_ICON_SIZE_BUTTON);
            g_signal_connect(widget, "clicked", G_CALLBACK(OnClicked), id);
            break;
        case ControlKind::Custom: widget = MakeCustomWidget(id); break;
    }
    if (!shown->inner) shown->inner = widget;
    return widget;
}

void FillCombo(GtkWidget* widget, const ControlState& c) {
    gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(widget));
    for (const std::string& item : c.items) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(widget), ToUtf8(item).c_str());
    gtk_combo_box_set_active(GTK_COMBO_BOX(widget), c.selection);
}

void FillList(GtkWidget* list, const ControlState& c) {
    GList* rows = gtk_container_get_children(GTK_CONTAINER(list));
    for (GList* l = rows; l; l = l->next) gtk_widget_destroy(GTK_WIDGET(l->data));
    g_list_free(rows);
    for (size_t i = 0; i < c.items.size(); ++i) {
        GtkWidget* label = gtk_label_new(ToUtf8(c.items[i]).c_str());
        gtk_label_set_xalign(GTK_LABEL(label), 0);
        gtk_list_box_insert(GTK_LIST_BOX(list), label, -1);
        GtkListBoxRow* row = gtk_list_box_get_row_at_index(GTK_LIST_BOX(list), static_cast<int>(i));
        if (c.selected[i]) gtk_list_box_select_row(GTK_LIST_BOX(list), row);
    }
    gtk_widget_show_all(list);
}

// A control's picture buffer as an image widget.
// The picture is made at the control's size: it is shown a little smaller, inside the button's
// frame.
GtkWidget* PictureImage(const PictureBuffer& p) {
    std::vector<unsigned char> pixels(p.pixels);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_RGB24, p.width, p.height, p.stride);
    GdkPixbuf* whole = gdk_pixbuf_get_from_surface(surface, 0, 0, p.width, p.height);
    cairo_surface_destroy(surface);
    GdkPixbuf* pixbuf = whole ? gdk_pixbuf_scale_simple(whole, std::max(4, p.width - 14), std::max(4, p.height - 10),
                                                        GDK_INTERP_BILINEAR)
                              : nullptr;
    if (whole) g_object_unref(whole);
    GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
    if (pixbuf) g_object_unref(pixbuf);
    return image;
}

// A radio button with a picture shows as a toggle button with its picture, its text as the tip.
void ShowPicture(const WindowState& w, ShownControl& s) {
    gtk_toggle_button_set_mode(GTK_TOGGLE_BUTTON(s.widget), FALSE);
    gtk_button_set_label(GTK_BUTTON(s.widget), "");
    gtk_button_set_image(GTK_BUTTON(s.widget), PictureImage(w.picture));
    gtk_button_set_always_show_image(GTK_BUTTON(s.widget), TRUE);
    gtk_widget_set_tooltip_text(s.widget, ToUtf8(w.title).c_str());
}

// Shows the model's state of the control in its widget.
void ShowState(WindowId id, ShownControl& s) {
    const WindowState* w = FindWindow(id);
    if (!w || !w->control) return;
    const ControlState& c = *w->control;
    ++updating;
    gtk_widget_set_sensitive(s.widget, w->enabled);
    gtk_widget_set_visible(s.widget, w->visible);
    switch (c.kind) {
        case ControlKind::Push: gtk_button_set_label(GTK_BUTTON(s.widget), ToUtf8(w->title).c_str()); break;
        case ControlKind::Check:
        case ControlKind::Radio:
            if (c.kind == ControlKind::Radio && w->picture.updates > 0) {
                ShowPicture(*w, s);
            } else {
                gtk_button_set_label(GTK_BUTTON(s.widget), ToUtf8(w->title).c_str());
            }
            if (s.partner && c.check == 0) {
                gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(s.partner), TRUE);
            } else {
                gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(s.widget), c.check != 0);
            }
            break;
        case ControlKind::Edit:
        case ControlKind::EditCombo:
            if (c.kind == ControlKind::EditCombo && c.redraw) FillCombo(s.widget, c);
            if (FromUtf8(gtk_entry_get_text(GTK_ENTRY(s.inner))) != w->title)
                gtk_entry_set_text(GTK_ENTRY(s.inner), ToUtf8(w->title).c_str());
            if (c.textLimit > 0) gtk_entry_set_max_length(GTK_ENTRY(s.inner), c.textLimit);
            gtk_editable_select_region(GTK_EDITABLE(s.inner), c.selStart, c.selEnd);
            break;
        case ControlKind::Text: gtk_label_set_text(GTK_LABEL(s.widget), ToUtf8(w->title).c_str()); break;
        case ControlKind::List:
            if (c.redraw) FillList(s.inner, c);
            break;
        case ControlKind::Combo:
            if (c.redraw) FillCombo(s.widget, c);
            break;
        case ControlKind::Arrow:
            gtk_button_set_image(GTK_BUTTON(s.widget), gtk_image_new_from_icon_name(ArrowIcon(c.arrowMode), GTK_ICON_SIZE_BUTTON));
            gtk_widget_set_sensitive(s.widget, w->enabled && c.arrowValue != 0);
            break;
        case ControlKind::Custom:
            // The window draws itself (disabled too): only its picture is shown again.
            gtk_widget_set_sensitive(s.widget, TRUE);
            gtk_widget_queue_draw(s.widget);
            break;
    }
    --updating;
}

// The theme's entries, combo boxes and buttons ask for more height than a template's rows give
// them (34 pixels for rows of 26): they would grow over their neighbours. In a dialog they keep the
// template's rectangle, the text inside a thinner padding.
void KeepTemplateSizes(GtkWidget* window) {
    static GtkCssProvider* css = nullptr;
    if (!css) {
        css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css,
                                        "window.template-dialog entry { min-height: 0; padding-top: 0; padding-bottom: 0; }\n"
                                        "window.template-dialog button { min-height: 0; padding: 0 4px; }\n"
                                        "window.template-dialog combobox entry { min-height: 0; }\n"
                                        // The default button (Enter presses it) in a frame of the
                                        // selection's blue.
                                        "window.template-dialog button.default { border-color: #3584e4; "
                                        "box-shadow: inset 0 0 0 1px #3584e4; }\n",
                                        -1, nullptr);
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    gtk_style_context_add_class(gtk_widget_get_style_context(window), "template-dialog");
}

void ShowDialog(const WindowState& w) {
    ShownDialog d;
    d.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    KeepTemplateSizes(d.window);
    gtk_window_set_title(GTK_WINDOW(d.window), ToUtf8(w.title).c_str());
    gtk_window_set_resizable(GTK_WINDOW(d.window), FALSE);
    // A modal dialog is a dialog over the window it blocks; a modeless one (a palette) a utility
    // window of its chart window: the window manager keeps either over its owner.
    const bool modal = w.type == WindowType::ModalDialog;
    gtk_window_set_modal(GTK_WINDOW(d.window), modal);
    gtk_window_set_type_hint(GTK_WINDOW(d.window), modal ? GDK_WINDOW_TYPE_HINT_DIALOG : GDK_WINDOW_TYPE_HINT_UTILITY);
    // Where the model puts it (centred on the screen): without a window manager a window would
    // open at the screen's corner, under the chart window's menu and strip.
    gtk_window_move(GTK_WINDOW(d.window), w.rect.left, w.rect.top);
    d.fixed = gtk_fixed_new();
    gtk_widget_set_size_request(d.fixed, w.rect.Width(), w.rect.Height());
    gtk_container_add(GTK_CONTAINER(d.window), d.fixed);
    g_signal_connect(d.window, "delete-event", G_CALLBACK(OnDialogDelete), IdPointer(w.id));
    g_signal_connect(d.window, "key-press-event", G_CALLBACK(OnDialogKey), IdPointer(w.id));
    g_signal_connect(d.window, "set-focus", G_CALLBACK(OnSetFocus), IdPointer(w.id));
    gtk_widget_show(d.fixed);
    dialogs[w.id] = d;
}

void ShowControl(const WindowState& w) {
    auto d = dialogs.find(w.parent);
    if (d == dialogs.end()) return;
    ShownControl s;
    s.dialog = w.parent;
    s.widget = MakeWidget(w, &s);
    gtk_widget_set_size_request(s.widget, w.rect.Width(), w.rect.Height());
    gtk_fixed_put(GTK_FIXED(d->second.fixed), s.widget, w.rect.left, w.rect.top);
    gtk_widget_show_all(s.widget);
    auto& slot = controls[w.id] = s;
    ShowState(w.id, slot);
}

bool IsDialog(const WindowState& w) { return w.type == WindowType::ModalDialog || w.type == WindowType::ModelessDialog; }

// Before the dialog first shows (its owner is known by then): it lies over its owner's window, its
// default button is drawn as the default, and the keyboard starts on its first field unless the
// dialog's code chose a control.
void PrepareFirstShow(WindowId dialog, ShownDialog& d) {
    d.shownOnce = true;
    const WindowState* w = FindWindow(dialog);
    if (GtkWindow* owner = OwnerWindow(w ? w->parent : 0, dialog)) gtk_window_set_transient_for(GTK_WINDOW(d.window), owner);
    if (auto b = controls.find(GetControlWindow(dialog, DefaultButton(dialog))); b != controls.end()) {
        gtk_widget_set_can_default(b->second.widget, TRUE);
        gtk_window_set_default(GTK_WINDOW(d.window), b->second.widget);
    }
    if (d.focusGiven) return;
    if (auto c = controls.find(FirstField(dialog)); c != controls.end()) GiveFocus(c->second);
}

// A dialog comes to the front with the keyboard, with or without a window manager: GTK asks the
// window manager to activate it, and without one gives it the input focus itself. The request
// carries the server's time of now: one stamped with the last input this program saw would lose
// to a later focus change of another program.
void PresentDialog(GtkWidget* window) {
    GdkWindow* gdk = gtk_widget_get_window(window);
    const guint32 now = gdk && GDK_IS_X11_WINDOW(gdk) ? gdk_x11_get_server_time(gdk) : GDK_CURRENT_TIME;
    gtk_window_present_with_time(GTK_WINDOW(window), now);
}

}  // namespace

bool DialogObserve(WindowId id, ModelChange change) {
    const WindowState* w = FindWindow(id);
    if (change == ModelChange::Destroyed) {
        if (auto c = controls.find(id); c != controls.end()) {
            if (dialogs.count(c->second.dialog)) gtk_widget_destroy(c->second.widget);
            if (c->second.partner) {
                gtk_widget_destroy(c->second.partner);
                g_object_unref(c->second.partner);
            }
            controls.erase(c);
            return true;
        }
        if (auto d = dialogs.find(id); d != dialogs.end()) {
            gtk_widget_destroy(d->second.window);
            dialogs.erase(d);
            return true;
        }
        return false;
    }
    if (!w || (!IsDialog(*w) && w->type != WindowType::Control)) return false;
    if (change == ModelChange::Created && IsDialog(*w)) {
        ShowDialog(*w);
        return true;
    }
    // A control shows once its state is there (it comes right after the window).
    if (w->type == WindowType::Control && w->control && !controls.count(id)) {
        ShowControl(*w);
        return true;
    }
    if (auto c = controls.find(id); c != controls.end()) {
        if (change == ModelChange::Front) {
            auto d = dialogs.find(c->second.dialog);
            if (d != dialogs.end() && !d->second.shownOnce) d->second.focusGiven = true;
            GiveFocus(c->second);
        } else {
            ShowState(id, c->second);
        }
        return true;
    }
    auto d = dialogs.find(id);
    if (d == dialogs.end()) return true;
    switch (change) {
        case ModelChange::Title: gtk_window_set_title(GTK_WINDOW(d->second.window), ToUtf8(w->title).c_str()); break;
        case ModelChange::Visibility:
            if (w->visible && !d->second.shownOnce) PrepareFirstShow(id, d->second);
            gtk_widget_set_visible(d->second.window, w->visible);
            if (w->visible) PresentDialog(d->second.window);
            break;
        case ModelChange::Control: gtk_widget_set_sensitive(d->second.fixed, w->enabled); break;
        case ModelChange::Front: PresentDialog(d->second.window); break;
        case ModelChange::Moved: gtk_window_move(GTK_WINDOW(d->second.window), w->rect.left, w->rect.top); break;
        default: break;
    }
    return true;
}

GtkWidget* ShownDialogWindow(WindowId dialog) {
    auto d = dialogs.find(dialog);
    return d == dialogs.end() ? nullptr : d->second.window;
}

bool DialogScreenshot(WindowId dialog, const std::string& pngFile) {
    auto d = dialogs.find(dialog);
    if (d == dialogs.end() || !gtk_widget_get_realized(d->second.window)) return false;
    GdkWindow* gdk = gtk_widget_get_window(d->second.window);
    const int width = gdk_window_get_width(gdk), height = gdk_window_get_height(gdk);
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk, 0, 0, width, height);
    if (!pixels) return false;
    return SavePixbufPng(pixels, pngFile);
}

void TakeDialogPictures() {
    for (auto& [id, d] : dialogs)
        if (WindowState* w = FindWindow(id); w && gtk_widget_get_mapped(d.window)) TakeWidgetPicture(d.window, *w);
}

void RaiseDialogs() {
    GtkWidget* front = nullptr;
    for (WindowId id : DialogStack()) {
        auto d = dialogs.find(id);
        GdkWindow* gdk = d == dialogs.end() ? nullptr : gtk_widget_get_window(d->second.window);
        if (!gdk || !gtk_widget_get_mapped(d->second.window)) continue;
        gdk_window_raise(gdk);
        front = d->second.window;
    }
    // A modal dialog in front keeps the keyboard: the window it blocks takes none.
    if (front && gtk_window_get_modal(GTK_WINDOW(front))) PresentDialog(front);
}

void DialogsStop() {
    for (auto& [id, d] : dialogs) gtk_widget_destroy(d.window);
    for (auto& [id, c] : controls)
        if (c.partner) {
            gtk_widget_destroy(c.partner);
            g_object_unref(c.partner);
        }
    dialogs.clear();
    controls.clear();
}

int16_t DialogFocus(WindowId dialog) {
    auto d = dialogs.find(dialog);
    return d == dialogs.end() ? 0 : IdOfControl(FocusedControl(dialog, d->second.window));
}

int16_t DialogDefault(WindowId dialog) {
    auto d = dialogs.find(dialog);
    GtkWidget* button = d == dialogs.end() ? nullptr : gtk_window_get_default_widget(GTK_WINDOW(d->second.window));
    for (const auto& [id, c] : controls)
        if (button && c.widget == button) return IdOfControl(id);
    return 0;
}

bool DialogScreenStep(WindowId dialog) {
    if (!dialogs.count(dialog)) return false;
    gtk_main_iteration_do(TRUE);
    return true;
}

}  // namespace toolkit::gtk
