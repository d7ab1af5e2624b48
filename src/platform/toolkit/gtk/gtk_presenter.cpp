// The GTK 3 presenter of the window model.
#include "platform/toolkit/gtk/gtk_presenter.h"

#include "platform/toolkit/window_class.h"

#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_clipboard_internal.h"
#include "platform/toolkit/gtk/gtk_dialogs_internal.h"
#include "platform/toolkit/gtk/gtk_message_handler_internal.h"
#include "platform/toolkit/gtk/gtk_png_internal.h"
#include "platform/toolkit/gtk/gtk_widget_picture_internal.h"
#include "platform/toolkit/gtk/gtk_window_owner_internal.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/window_class.h"

namespace toolkit::gtk {

namespace {

// The widgets that show one window of the model.
struct Shown {
    GtkWidget* window = nullptr;   // the GtkWindow of an MDI child
    GtkWidget* fixed = nullptr;    // the layout its child windows sit in
    GtkWidget* menuBar = nullptr;
    GtkWidget* box = nullptr;
    GtkWidget* area = nullptr;     // the drawing area of a child window, or a window's push button
    bool button = false;           // area is a push button (a control of an engine window)
    int menuHeight = 0;            // the menu bar's height over an MDI child's layout
    int paints = 0;
};

std::map<WindowId, Shown> shown;
bool running = false;
bool busyShown = false;

gpointer IdPointer(WindowId id) { return GINT_TO_POINTER(id); }
WindowId IdOf(gpointer p) { return GPOINTER_TO_INT(p); }

Shown* ShownOf(WindowId id) {
    auto it = shown.find(id);
    return it == shown.end() ? nullptr : &it->second;
}

// The MDI child a window lies in, and the window's offset inside that child's client area.
WindowId DocumentOf(WindowId id, int* x, int* y) {
    *x = *y = 0;
    const WindowState* w = FindWindow(id);
    while (w && w->type == WindowType::Child) {
        *x += w->rect.left;
        *y += w->rect.top;
        w = FindWindow(w->parent);
    }
    return w && w->type == WindowType::Document ? w->id : 0;
}

// A window inside an MDI child shows when it and every window up to the child are visible.
bool ShownInDocument(WindowId id) {
    for (const WindowState* w = FindWindow(id); w && w->type != WindowType::Document; w = FindWindow(w->parent))
        if (!w->visible) return false;
    return true;
}

// A control of an engine window (a push button of a tool strip), not of a dialog.
bool IsWindowControl(const WindowState& w) {
    const WindowState* parent = FindWindow(w.parent);
    return w.type == WindowType::Control && parent && parent->type == WindowType::Child;
}

// The MDI child that a window's widget lies in, and the widget's place in its layout.
WindowId PlaceOf(WindowId id, int* x, int* y) {
    const WindowState* w = FindWindow(id);
    *x = *y = 0;
    if (!w || !IsWindowControl(*w)) return DocumentOf(id, x, y);
    const WindowId document = DocumentOf(w->parent, x, y);
    *x += w->rect.left;
    *y += w->rect.top;
    return document;
}

// The window's tip under the mouse (none for an empty one).
void ShowTip(GtkWidget* widget, const WindowState& w) {
    gtk_widget_set_tooltip_text(widget, w.tip.empty() ? nullptr : w.tip.c_str());
}

void QueueMouse(WindowId id, int16_t type, int button, double x, double y) {
    Event e;
    e.type = type;
    e.data[0] = button;
    e.data[1] = static_cast<int32_t>(x);
    e.data[2] = static_cast<int32_t>(y);
    QueueEvent(id, e);
}

// The window's picture over white (a window nothing has drawn yet stays white): the one drawn at
// the screen's scale while it shows the same drawing.
void PaintPicture(const WindowState* w, cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (!w || w->picture.updates == 0) return;
    const PictureBuffer& screen = w->screenPicture;
    const bool fine = screen.scale == ScreenScale() && screen.scale > 1 && screen.updates == w->picture.updates;
    PaintPictureBuffer(fine ? screen : w->picture, cr);
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
    const WindowId id = IdOf(data);
    PaintPicture(FindWindow(id), cr);
    if (Shown* s = ShownOf(id)) ++s->paints;
    return TRUE;
}

// An MDI child's own picture under the windows inside it; the layout then draws them.
gboolean OnDocumentDraw(GtkWidget* layout, cairo_t* cr, gpointer data) {
    GdkWindow* bin = gtk_layout_get_bin_window(GTK_LAYOUT(layout));
    if (bin && gtk_cairo_should_draw_window(cr, bin)) PaintPicture(FindWindow(IdOf(data)), cr);
    return FALSE;
}

gboolean OnButton(GtkWidget*, GdkEventButton* e, gpointer data) {
    const int16_t type = e->type == GDK_BUTTON_RELEASE  ? E_MOUSE_UP
                         : e->type == GDK_2BUTTON_PRESS ? E_MOUSE_DBL
                                                        : E_MOUSE_DOWN;
    QueueMouse(IdOf(data), type, static_cast<int>(e->button) - 1, e->x, e->y);
    return TRUE;
}

// One button event of the left button at the point, handled as GTK handles the events it reads.
void SendButton(GdkWindow* window, GdkEventType type, int x, int y) {
    GdkEvent* e = gdk_event_new(type);
    e->button.window = GDK_WINDOW(g_object_ref(window));
    e->button.send_event = TRUE;
    e->button.time = GDK_CURRENT_TIME;
    e->button.x = x;
    e->button.y = y;
    e->button.button = 1;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
    if (seat) gdk_event_set_device(e, gdk_seat_get_pointer(seat));
    gtk_main_do_event(e);
    gdk_event_free(e);
}

gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer data) {
    QueueMouse(IdOf(data), E_MOUSE_MOVE, 0, e->x, e->y);
    return TRUE;
}

// A window of a class (a bitmap button of a strip) takes the mouse as its messages, the left
// button only, and nothing while disabled.
gboolean OnClassButton(GtkWidget*, GdkEventButton* e, gpointer data) {
    if (e->button != 1 || (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE)) return TRUE;
    const WindowState* w = FindWindow(IdOf(data));
    if (!w || !w->enabled) return TRUE;
    UserMouse(IdOf(data), e->type == GDK_BUTTON_PRESS ? WM_LBUTTONDOWN : WM_LBUTTONUP, static_cast<int32_t>(e->x),
              static_cast<int32_t>(e->y));
    return TRUE;
}

gboolean OnClassMotion(GtkWidget*, GdkEventMotion* e, gpointer data) {
    UserMouse(IdOf(data), WM_MOUSEMOVE, static_cast<int32_t>(e->x), static_cast<int32_t>(e->y));
    return TRUE;
}

// A class window's data is given after the window is made (and shown): which way its mouse goes
// is decided at each event.
bool IsClassChild(gpointer data) {
    const WindowState* w = FindWindow(IdOf(data));
    return w && w->classData != nullptr;
}

gboolean OnChildButton(GtkWidget* widget, GdkEventButton* e, gpointer data) {
    return IsClassChild(data) ? OnClassButton(widget, e, data) : OnButton(widget, e, data);
}

gboolean OnChildMotion(GtkWidget* widget, GdkEventMotion* e, gpointer data) {
    return IsClassChild(data) ? OnClassMotion(widget, e, data) : OnMotion(widget, e, data);
}

void OnPushClicked(GtkButton*, gpointer data) { NotifyControl(IdOf(data), 0, 0); }

// The close box: the window's answer to the query decides; then the close and the window's end.
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
    const WindowId id = IdOf(data);
    Event e;
    e.type = E_CLOSE;
    e.data[0] = 1;
    if (DeliverEvent(id, e) != 0 && WindowExists(id)) {
        e.data[0] = 0;
        DeliverEvent(id, e);
        DestroyWindow(id);
    }
    return TRUE;  // the widgets go when the model says so
}

void OnFixedSize(GtkWidget*, GdkRectangle* a, gpointer data) {
    const WindowId id = IdOf(data);
    const WinRect r = GetWindowRect(id);
    if (!WindowExists(id) || (r.Width() == a->width && r.Height() == a->height)) return;
    MoveWindow(id, {r.left, r.top, r.left + a->width, r.top + a->height});
}

// Set while the model follows a focus the screen gave: the window is in front already, and
// presenting it again would answer a stale focus event of another window with a new one, for ever.
bool followingScreenFocus = false;

gboolean OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
    const WindowId id = IdOf(data);
    if (!WindowExists(id) || ActiveWindow() == id) return FALSE;
    followingScreenFocus = true;
    BringToFront(id);
    followingScreenFocus = false;
    return FALSE;
}

void OnMenuItem(GtkMenuItem*, gpointer data) {
    const int64_t packed = reinterpret_cast<intptr_t>(data);
    Event e;
    e.type = E_COMMAND;
    e.data[0] = static_cast<int32_t>(packed & 0xFFFF);
    QueueEvent(static_cast<WindowId>(packed >> 16), e);
}

// The menus' name of a key with Ctrl ("Ctrl+S", "Ctrl+F4"), "" for a key no shortcut can be.
std::string ShortcutName(guint keyval) {
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) return "Ctrl+F" + std::to_string(keyval - GDK_KEY_F1 + 1);
    const guint32 c = gdk_keyval_to_unicode(gdk_keyval_to_upper(keyval));
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return "";
    return std::string("Ctrl+") + static_cast<char>(c);
}

// A Ctrl key of a letter, a digit or a function key runs the enabled menu item that has it as
// one of its shortcuts.
gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
    if (!(event->state & GDK_CONTROL_MASK)) return FALSE;
    const std::string key = ShortcutName(event->keyval);
    if (key.empty()) return FALSE;
    const WindowId id = IdOf(data);
    WindowState* w = FindWindow(id);
    if (!w) return FALSE;
    const int32_t command = FindMenuShortcut(w->menu, key);
    const MenuItem* item = command ? FindMenuItem(w->menu, command) : nullptr;
    if (!item || !item->enabled) return FALSE;
    Event e;
    e.type = E_COMMAND;
    e.data[0] = command;
    QueueEvent(id, e);
    return TRUE;
}

// A menu text's marks as GTK's: "&" before the mnemonic's letter becomes "_", "&&" an "&", and a
// "_" of the text stays one.
std::string MnemonicLabel(const std::string& text) {
    std::string label;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_') {
            label += "__";
        } else if (text[i] == '&' && i + 1 < text.size()) {
            label += text[i + 1] == '&' ? "&" : "_";
            if (text[i + 1] == '&') ++i;
        } else {
            label += text[i];
        }
    }
    return label;
}

// A menu entry with its mnemonic and, at its right, the shortcut the menu shows.
GtkWidget* NewMenuEntry(const MenuItem& item) {
    const std::string label = MnemonicLabel(item.text);
    GtkWidget* entry = item.checked ? gtk_check_menu_item_new_with_mnemonic(label.c_str())
                                    : gtk_menu_item_new_with_mnemonic(label.c_str());
    GtkWidget* text = gtk_bin_get_child(GTK_BIN(entry));
    if (item.shortcut.size() > 5 && GTK_IS_ACCEL_LABEL(text)) {
        guint key = 0;
        GdkModifierType mods = GdkModifierType(0);
        gtk_accelerator_parse(("<Control>" + item.shortcut.substr(5)).c_str(), &key, &mods);
        if (key) gtk_accel_label_set_accel(GTK_ACCEL_LABEL(text), gdk_keyval_to_lower(key), mods);
    }
    return entry;
}

void FillMenuBar(WindowId id, Shown& s) {
    GList* old = gtk_container_get_children(GTK_CONTAINER(s.menuBar));
    for (GList* l = old; l; l = l->next) gtk_widget_destroy(GTK_WIDGET(l->data));
    g_list_free(old);
    const WindowState* w = FindWindow(id);
    if (!w) return;
    for (const MenuItem& popup : w->menu.popups) {
        GtkWidget* top = gtk_menu_item_new_with_mnemonic(MnemonicLabel(popup.text).c_str());
        GtkWidget* menu = gtk_menu_new();
        for (const MenuItem& item : popup.items) {
            GtkWidget* entry = item.IsSeparator() ? gtk_separator_menu_item_new() : NewMenuEntry(item);
            if (item.checked) gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(entry), TRUE);
            gtk_widget_set_sensitive(entry, item.enabled);
            if (!item.IsSeparator()) {
                const intptr_t packed = (static_cast<intptr_t>(id) << 16) | (item.id & 0xFFFF);
                g_signal_connect(entry, "activate", G_CALLBACK(OnMenuItem), reinterpret_cast<gpointer>(packed));
            }
            gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
        }
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
        gtk_menu_shell_append(GTK_MENU_SHELL(s.menuBar), top);
    }
    gtk_widget_set_visible(s.menuBar, !w->menu.popups.empty());
    gtk_widget_show_all(s.menuBar);
}

// Without a window manager the screen puts an MDI child where the model says: its client area
// (the layout under the menu bar) at the model's screen rectangle, so that the dialogs, which
// open at the model's places, lie over it as they do in the model.
void PlaceDocument(const WindowState& w, int menuHeight) {
    const WinRect r = ScreenRect(w.id);
    gtk_window_move(GTK_WINDOW(ShownOf(w.id)->window), r.left, r.top - menuHeight);
}

void ShowDocument(const WindowState& w) {
    Shown s;
    s.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(s.window), w.title.c_str());
    s.box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    s.menuBar = gtk_menu_bar_new();
    // A layout, unlike a fixed container, asks for no room for its children: the window can
    // be made smaller than the picture it shows.
    s.fixed = gtk_layout_new(nullptr, nullptr);
    gtk_box_pack_start(GTK_BOX(s.box), s.menuBar, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(s.box), s.fixed, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(s.window), s.box);
    g_signal_connect(s.window, "delete-event", G_CALLBACK(OnDelete), IdPointer(w.id));
    g_signal_connect(s.window, "focus-in-event", G_CALLBACK(OnFocusIn), IdPointer(w.id));
    g_signal_connect(s.window, "key-press-event", G_CALLBACK(OnKeyPress), IdPointer(w.id));
    g_signal_connect(s.fixed, "size-allocate", G_CALLBACK(OnFixedSize), IdPointer(w.id));
    g_signal_connect(s.fixed, "draw", G_CALLBACK(OnDocumentDraw), IdPointer(w.id));
    auto& slot = shown[w.id] = s;
    FillMenuBar(w.id, slot);
    int menuHeight = 0, natural = 0;
    if (!w.menu.popups.empty()) gtk_widget_get_preferred_height(slot.menuBar, &menuHeight, &natural);
    gtk_window_set_default_size(GTK_WINDOW(s.window), w.rect.Width(), w.rect.Height() + natural);
    slot.menuHeight = natural;
    PlaceDocument(w, natural);
    gtk_widget_show(s.box);
    gtk_widget_show(s.fixed);
    if (w.visible) gtk_widget_show(s.window);
}

void ShowChild(const WindowState& w) {
    int x = 0, y = 0;
    const WindowId document = DocumentOf(w.id, &x, &y);
    Shown* d = ShownOf(document);
    if (!d) return;
    Shown s;
    s.area = gtk_drawing_area_new();
    gtk_widget_set_size_request(s.area, w.rect.Width(), w.rect.Height());
    gtk_widget_add_events(s.area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
    g_signal_connect(s.area, "draw", G_CALLBACK(OnDraw), IdPointer(w.id));
    g_signal_connect(s.area, "button-press-event", G_CALLBACK(OnChildButton), IdPointer(w.id));
    g_signal_connect(s.area, "button-release-event", G_CALLBACK(OnChildButton), IdPointer(w.id));
    g_signal_connect(s.area, "motion-notify-event", G_CALLBACK(OnChildMotion), IdPointer(w.id));
    gtk_layout_put(GTK_LAYOUT(d->fixed), s.area, x, y);
    ShowTip(s.area, w);
    if (ShownInDocument(w.id)) gtk_widget_show(s.area);
    shown[w.id] = s;
}

// A strip's push button keeps the rectangle the engine gave it: the window font (DejaVu Sans at 8
// points, as the engine measures its text) and no room of the theme's beyond a thin border.
void MakeCompact(GtkWidget* button) {
    static GtkCssProvider* css = nullptr;
    if (!css) {
        css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css,
                                        "button { padding: 0 2px; min-height: 0; min-width: 0; margin: 0; "
                                        "font: 8pt \"DejaVu Sans\"; }",
                                        -1, nullptr);
    }
    gtk_style_context_add_provider(gtk_widget_get_style_context(button), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(button));
    if (label) gtk_style_context_add_provider(gtk_widget_get_style_context(label), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// A push button of an engine window, once its control state is there.
void ShowWindowControl(const WindowState& w) {
    int x = 0, y = 0;
    Shown* d = ShownOf(PlaceOf(w.id, &x, &y));
    if (!d || !w.control || w.control->kind != ControlKind::Push) return;
    Shown s;
    s.button = true;
    s.area = gtk_button_new_with_label(w.title.c_str());
    MakeCompact(s.area);
    gtk_widget_set_size_request(s.area, w.rect.Width(), w.rect.Height());
    g_signal_connect(s.area, "clicked", G_CALLBACK(OnPushClicked), IdPointer(w.id));
    gtk_layout_put(GTK_LAYOUT(d->fixed), s.area, x, y);
    gtk_widget_set_sensitive(s.area, w.enabled);
    ShowTip(s.area, w);
    gtk_widget_set_visible(s.area, ShownInDocument(w.id));
    shown[w.id] = s;
}

// The window and the windows inside it shown as the model holds them.
void ShowVisibility(WindowId id) {
    const WindowState* w = FindWindow(id);
    Shown* s = ShownOf(id);
    if (!w) return;
    if (s && s->area) gtk_widget_set_visible(s->area, ShownInDocument(id));
    for (WindowId child : w->children) ShowVisibility(child);
}

void Forget(WindowId id) {
    Shown* s = ShownOf(id);
    if (!s) return;
    if (s->window) gtk_widget_destroy(s->window);
    if (s->area && !s->window) {
        // A child's area goes with its document's window when that is gone already.
        int x, y;
        if (ShownOf(PlaceOf(id, &x, &y))) gtk_widget_destroy(s->area);
    }
    shown.erase(id);
}

void Moved(const WindowState& w, Shown& s) {
    if (s.area) {
        int x = 0, y = 0;
        if (Shown* d = ShownOf(PlaceOf(w.id, &x, &y))) gtk_layout_move(GTK_LAYOUT(d->fixed), s.area, x, y);
        gtk_widget_set_size_request(s.area, w.rect.Width(), w.rect.Height());
        // The layout is flat: the windows inside this one move with it.
        for (WindowId child : w.children)
            if (Shown* c = ShownOf(child); c && FindWindow(child)) Moved(*FindWindow(child), *c);
        return;
    }
    PlaceDocument(w, s.menuHeight);
    GtkAllocation a;
    gtk_widget_get_allocation(s.fixed, &a);
    if (a.width != w.rect.Width() || a.height != w.rect.Height()) {
        int width = 0, height = 0;
        gtk_window_get_size(GTK_WINDOW(s.window), &width, &height);
        gtk_window_resize(GTK_WINDOW(s.window), w.rect.Width(), height - a.height + w.rect.Height());
    }
}

// A push button of an engine window follows its window's state.
void ObserveWindowControl(const WindowState& w, ModelChange change) {
    Shown* s = ShownOf(w.id);
    if (!s) {
        ShowWindowControl(w);
        return;
    }
    switch (change) {
        case ModelChange::Moved: Moved(w, *s); return;
        case ModelChange::Visibility: ShowVisibility(w.id); return;
        case ModelChange::Title:
        case ModelChange::Control:
            gtk_button_set_label(GTK_BUTTON(s->area), w.title.c_str());
            ShowTip(s->area, w);
            gtk_widget_set_sensitive(s->area, w.enabled);
            return;
        case ModelChange::Created:
        case ModelChange::Destroyed:
        case ModelChange::Menu:
        case ModelChange::Picture:
        case ModelChange::Front:
        case ModelChange::Busy: return;
    }
}

void Observe(WindowId id, ModelChange change) {
    if (!running) return;
    const WindowState* w = FindWindow(id);
    if (w && IsWindowControl(*w) && change != ModelChange::Destroyed) {
        ObserveWindowControl(*w, change);
        return;
    }
    if (change == ModelChange::Destroyed && ShownOf(id) && ShownOf(id)->button) {
        Forget(id);
        return;
    }
    if (DialogObserve(id, change)) return;
    if (change == ModelChange::Created && w) {
        if (w->type == WindowType::Document) ShowDocument(*w);
        if (w->type == WindowType::Child) ShowChild(*w);
        return;
    }
    if (change == ModelChange::Destroyed) {
        Forget(id);
        return;
    }
    Shown* s = ShownOf(id);
    if (!s || !w) return;
    switch (change) {
        case ModelChange::Moved: Moved(*w, *s); return;
        case ModelChange::Title:
            if (s->window) gtk_window_set_title(GTK_WINDOW(s->window), w->title.c_str());
            if (s->area) ShowTip(s->area, *w);
            return;
        case ModelChange::Visibility: {
            if (!s->window) {
                ShowVisibility(id);
                return;
            }
            GtkWidget* widget = s->window;
            gtk_widget_set_visible(widget, w->visible);
            if (s->window && w->iconic) gtk_window_iconify(GTK_WINDOW(s->window));
            if (s->window && !w->iconic) gtk_window_deiconify(GTK_WINDOW(s->window));
            return;
        }
        case ModelChange::Menu:
            if (s->menuBar) FillMenuBar(id, *s);
            return;
        case ModelChange::Picture:
            if (s->area) gtk_widget_queue_draw(s->area);
            if (s->fixed) gtk_widget_queue_draw(s->fixed);
            return;
        case ModelChange::Front:
            if (s->window && !followingScreenFocus) gtk_window_present(GTK_WINDOW(s->window));
            // The dialogs stay over the MDI children, as the model stacks them.
            RaiseDialogs();
            return;
        case ModelChange::Created:
        case ModelChange::Destroyed:
        case ModelChange::Busy:
        case ModelChange::Control: return;
    }
}

// The wait cursor over every window while the host is busy.
void ShowBusy() {
    const bool busy = hostsvc::BusyDepth() > 0;
    if (busy == busyShown) return;
    busyShown = busy;
    GdkDisplay* display = gdk_display_get_default();
    GdkCursor* cursor = busy ? gdk_cursor_new_from_name(display, "wait") : nullptr;
    for (auto& [id, s] : shown)
        if (s.window && gtk_widget_get_window(s.window)) gdk_window_set_cursor(gtk_widget_get_window(s.window), cursor);
    if (cursor) g_object_unref(cursor);
}

// The model's timer clock follows the real one while the screen runs.
gint64 clockStart = 0;
guint clockSource = 0;

gboolean AdvanceClock(gpointer) {
    const int64_t elapsed = (g_get_monotonic_time() - clockStart) / 1000;
    if (elapsed > TimerClock()) AdvanceTimerClock(elapsed - TimerClock());
    return G_SOURCE_CONTINUE;
}

// The pictures of what GTK draws itself: the dialogs and the push buttons of engine windows.
void DrawPresentedPictures() {
    TakeDialogPictures();
    for (auto& [id, s] : shown)
        if (WindowState* w = FindWindow(id); w && s.button && gtk_widget_get_mapped(s.area)) TakeWidgetPicture(s.area, *w);
}

}  // namespace

GtkWidget* ShownDocumentWindow(WindowId document) {
    const Shown* s = ShownOf(document);
    return s ? s->window : nullptr;
}

bool PresenterStart() {
    if (running) return true;
    if (!gtk_init_check(nullptr, nullptr)) return false;
    // The model's pictures of GTK's widgets are drawn at once, off the screen: without the
    // theme's transitions a widget that has just changed state (a button disabled) is drawn as the
    // screen shows it, not as it looked when the transition began.
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    running = true;
    // GDK_SCALE=2 and the like: the charts are drawn at the device's pixels.
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display ? gdk_display_get_monitor(display, 0) : nullptr;
    SetScreenScale(monitor ? gdk_monitor_get_scale_factor(monitor) : 1);
    SetModelObserver(&Observe);
    SetPresentedPictureHook(&DrawPresentedPictures);
    InstallGtkMessageHandler();
    InstallDesktopClipboard();
    SetScreenModalStep(&DialogScreenStep);
    for (WindowId id : AllWindows()) Observe(id, ModelChange::Created);
    clockStart = g_get_monotonic_time() - TimerClock() * 1000;
    clockSource = g_timeout_add(20, &AdvanceClock, nullptr);
    return true;
}

bool PresenterRunning() { return running; }

void PresenterIterate(bool block) {
    if (!running) return;
    ShowBusy();
    gtk_main_iteration_do(block ? TRUE : FALSE);
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

int PresenterPaints(WindowId window) {
    const Shown* s = ShownOf(window);
    return s ? s->paints : 0;
}

bool PresenterDialogScreenshot(WindowId dialog, const std::string& pngFile) { return DialogScreenshot(dialog, pngFile); }

namespace {

bool SavePixbuf(GdkPixbuf* pixels, const std::string& pngFile) {
    if (!pixels) return false;
    return SavePixbufPng(pixels, pngFile);
}

}  // namespace

bool PresenterScreenshot(WindowId window, const std::string& pngFile) {
    const Shown* s = ShownOf(window);
    if (!s || !s->area || !gtk_widget_get_realized(s->area)) return false;
    GtkAllocation a;
    gtk_widget_get_allocation(s->area, &a);
    if (a.width <= 0 || a.height <= 0) return false;
    // What GTK draws of the widget, drawn into an image: never the screen's pixels, which another
    // window may cover or the server may not have yet.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, a.width, a.height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(s->area, cr);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(image);
    GdkPixbuf* pixels = drawn ? gdk_pixbuf_get_from_surface(image, 0, 0, a.width, a.height) : nullptr;
    cairo_surface_destroy(image);
    return SavePixbuf(pixels, pngFile);
}

bool PresenterScreenCapture(WindowId document, const std::string& pngFile) {
    const Shown* s = ShownOf(document);
    if (!s || !s->fixed || !gtk_widget_get_realized(s->fixed)) return false;
    GtkAllocation a;
    gtk_widget_get_allocation(s->fixed, &a);
    GdkWindow* bin = gtk_layout_get_bin_window(GTK_LAYOUT(s->fixed));
    if (!bin) return false;
    // What is queued to be drawn is drawn first (GTK paints at its frame clock's next frames),
    // and the server has it.
    const gint64 until = g_get_monotonic_time() + 200 * 1000;
    while (g_get_monotonic_time() < until) {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        g_usleep(10 * 1000);
    }
    gdk_display_sync(gdk_window_get_display(bin));
    int x = 0, y = 0;
    gdk_window_get_origin(bin, &x, &y);
    // The screen itself: whatever lies over the window (a dialog) is in the picture as it shows.
    GdkWindow* root = gdk_screen_get_root_window(gdk_window_get_screen(bin));
    return SavePixbuf(gdk_pixbuf_get_from_window(root, x, y, a.width, a.height), pngFile);
}

bool PresenterClickWindow(WindowId window) {
    const Shown* s = ShownOf(window);
    if (!s || !s->area || !gtk_widget_get_visible(s->area)) return false;
    if (s->button) {
        gtk_button_clicked(GTK_BUTTON(s->area));
        return true;
    }
    const WinRect r = GetClientRect(window);
    return PresenterClick(window, r.Width() / 2, r.Height() / 2);
}

void PresenterStop() {
    if (!running) return;
    SetScreenScale(1);
    SetModelObserver(nullptr);
    SetPresentedPictureHook(nullptr);
    RemoveGtkMessageHandler();
    RemoveDesktopClipboard();
    SetScreenModalStep(nullptr);
    if (clockSource) g_source_remove(clockSource);
    clockSource = 0;
    DialogsStop();
    for (auto& [id, s] : shown)
        if (s.window) gtk_widget_destroy(s.window);
    shown.clear();
    running = false;
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

bool PresenterClick(WindowId window, int x, int y) {
    Shown* s = ShownOf(window);
    GdkWindow* w = s && s->area ? gtk_widget_get_window(s->area) : nullptr;
    if (!w) return false;
    SendButton(w, GDK_BUTTON_PRESS, x, y);
    SendButton(w, GDK_BUTTON_RELEASE, x, y);
    return true;
}

namespace {

GtkWidget* TopLevelWidget(WindowId window) {
    GtkWidget* widget = ShownDocumentWindow(window);
    return widget ? widget : ShownDialogWindow(window);
}

}  // namespace

unsigned long PresenterNativeWindow(WindowId window) {
    GtkWidget* widget = TopLevelWidget(window);
    GdkWindow* gdk = widget ? gtk_widget_get_window(widget) : nullptr;
    return gdk && GDK_IS_X11_WINDOW(gdk) ? gdk_x11_window_get_xid(gdk) : 0;
}

std::string PresenterTip(WindowId window) {
    const Shown* s = ShownOf(window);
    gchar* tip = s && s->area ? gtk_widget_get_tooltip_text(s->area) : nullptr;
    const std::string text = tip ? tip : "";
    g_free(tip);
    return text;
}

int16_t PresenterDialogFocus(WindowId dialog) { return DialogFocus(dialog); }
int16_t PresenterDialogDefault(WindowId dialog) { return DialogDefault(dialog); }

bool PresenterHasKeyboard(WindowId window) {
    GtkWidget* widget = TopLevelWidget(window);
    return widget && gtk_window_has_toplevel_focus(GTK_WINDOW(widget));
}

bool PresenterKey(WindowId window, unsigned keyval, unsigned modifiers) {
    GtkWidget* widget = TopLevelWidget(window);
    GdkWindow* w = widget ? gtk_widget_get_window(widget) : nullptr;
    if (!w) return false;
    GdkEvent* e = gdk_event_new(GDK_KEY_PRESS);
    e->key.window = GDK_WINDOW(g_object_ref(w));
    e->key.send_event = TRUE;
    e->key.time = GDK_CURRENT_TIME;
    e->key.keyval = keyval;
    e->key.state = ((modifiers & kControlKey) ? GDK_CONTROL_MASK : 0) | ((modifiers & kShiftKey) ? GDK_SHIFT_MASK : 0) |
                   ((modifiers & kAltKey) ? GDK_MOD1_MASK : 0);
    // The key's code as the keyboard gives it: GTK's key bindings (Enter on a button) look it up.
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(w)), keyval, &keys, &count) &&
        count > 0)
        e->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    g_free(keys);
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(w));
    if (seat) gdk_event_set_device(e, gdk_seat_get_keyboard(seat));
    gtk_main_do_event(e);
    gdk_event_free(e);
    return true;
}

}  // namespace toolkit::gtk
