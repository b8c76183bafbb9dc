#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ravel::game {

class ButtonCore;
class Core;

// What each button does: the rows of the three press events (pointer down,
// pointer up, click), keyed by the pressed button's type string. A row may
// play the Selection haptic first and may have a condition; a failed condition
// means the press does nothing at all, haptic and sound included. Type strings
// compare exactly; one that is in no table does nothing. Each subsystem adds
// its own rows; a type has at most one row per event (a second one is an
// error in the log and is not added).
class ButtonTable {
public:
    using Condition = bool (*)(Core&, ButtonCore*);
    using Action = std::function<void(Core&, ButtonCore*)>;

    static constexpr bool kSelection = true;  // the Selection haptic before the action
    static constexpr bool kNoHaptic = false;
    static constexpr bool kSilent = false;  // a click that does not sound the button's click

    struct Press {
        bool selectionHaptic;
        Condition condition;  // null: always
        Action action;
        bool clickSound = true;  // a click sounds the button's click before the action
    };

    void AddDown(std::string_view type, Press press);
    void AddUp(std::string_view type, Press press);
    void AddClick(std::string_view type, Press press);

    // Each logs the press ("Button Down: ", "Button Up: ", "Button Clicked: ")
    // and runs its event's row for the type, if any.
    void Down(const std::string& type, Core& core, ButtonCore* button) const;
    void Up(const std::string& type, Core& core, ButtonCore* button) const;
    void Click(const std::string& type, Core& core, ButtonCore* button) const;

    // Whether any of the three events has a row for the type.
    bool Knows(std::string_view type) const;

private:
    using Rows = std::unordered_map<std::string, Press>;
    static void Add(Rows& rows, const char* event, std::string_view type, Press press);
    // clicked: a click (not a press or release), which may sound the button's click.
    static void Dispatch(const Rows& rows, const std::string& type, Core& core, ButtonCore* button, bool clicked);

    Rows down_, up_, click_;
};

}  // namespace ravel::game
