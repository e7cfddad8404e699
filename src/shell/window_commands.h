// The window's commands reached by ALT and SHIFT ALT with a key, and by the ALT menu: one
// table each, read by the PC key handler and by the menus, so that a command has exactly
// one key and one menu item.
#pragma once

#include <span>
#include <string_view>

namespace korva {

class Korva;

struct WindowCommand {
  // The key with ALT (or SHIFT ALT): "A".."Z", "F1", "F4", "F12", "?" (the comma key of a
  // French keyboard) or "!".
  std::string_view key;
  // The item of the ALT menu that runs it (0..28), or -1 when the menu has none.
  int menuItem = -1;
  // The command's name, as the not-built record gives it while it does not exist.
  std::string_view name;
  // nullptr while the command is not built.
  void (*run)(Korva&) = nullptr;
};

// ALT with a key.
std::span<const WindowCommand> AltCommands();
// SHIFT ALT with a key.
std::span<const WindowCommand> ShiftAltCommands();

// The command of a key in one of the tables, or nullptr.
const WindowCommand* FindCommand(std::span<const WindowCommand> table, std::string_view key);
// The command of an ALT menu item, or nullptr.
const WindowCommand* AltMenuCommand(int menuItem);

// Runs it; a command that is not built yet is recorded as such and changes nothing.
void RunWindowCommand(Korva& k, const WindowCommand& command);

}  // namespace korva
