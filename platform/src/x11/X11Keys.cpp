/*
 * Translates between X11 keysyms and Win32 virtual-key codes in both directions, without any
 * changing state. Letters, digits, keypad digits and function keys form unbroken runs on both
 * sides and are converted by arithmetic; other keys go through one constant table that both
 * directions search from the top. A separate lookup tells left modifiers from right ones, which
 * the table folds together. Zero stands for no match in each translation.
 */
#include "x11/X11Keys.h"

#include <X11/keysym.h>

#include "kvplatform/user.h"

namespace kvp {

namespace {

struct KeyRow {
  unsigned long keysym;
  int vk;
};

// Several keysyms may share a virtual key, and VkToKeysym takes the first row that has it, so the
// plain keysym must stand before its variants: XK_Return ahead of XK_KP_Enter, XK_semicolon ahead
// of XK_colon. Moving rows leaves KeysymToVk unchanged, since no keysym is listed twice.
constexpr KeyRow kKeys[] = {
    {XK_BackSpace, VK_BACK},      {XK_Tab, VK_TAB},          {XK_ISO_Left_Tab, VK_TAB},
    {XK_Clear, VK_CLEAR},         {XK_Return, VK_RETURN},    {XK_KP_Enter, VK_RETURN},
    {XK_Pause, VK_PAUSE},         {XK_Caps_Lock, VK_CAPITAL}, {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},         {XK_KP_Space, VK_SPACE},   {XK_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},           {XK_End, VK_END},          {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},           {XK_Up, VK_UP},            {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},           {XK_Print, VK_SNAPSHOT},   {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},       {XK_Help, VK_HELP},        {XK_KP_Prior, VK_PRIOR},
    {XK_KP_Next, VK_NEXT},        {XK_KP_End, VK_END},       {XK_KP_Home, VK_HOME},
    {XK_KP_Left, VK_LEFT},        {XK_KP_Up, VK_UP},         {XK_KP_Right, VK_RIGHT},
    {XK_KP_Down, VK_DOWN},        {XK_KP_Insert, VK_INSERT}, {XK_KP_Delete, VK_DELETE},
    {XK_KP_Begin, VK_CLEAR},      {XK_KP_Multiply, VK_MULTIPLY}, {XK_KP_Add, VK_ADD},
    {XK_KP_Separator, VK_SEPARATOR}, {XK_KP_Subtract, VK_SUBTRACT}, {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},    {XK_Shift_L, VK_SHIFT},    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},   {XK_Control_R, VK_CONTROL}, {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},          {XK_Meta_L, VK_MENU},      {XK_Meta_R, VK_MENU},
    {XK_ISO_Level3_Shift, VK_MENU}, {XK_Super_L, VK_LWIN},   {XK_Super_R, VK_RWIN},
    {XK_Menu, VK_APPS},           {XK_Num_Lock, VK_NUMLOCK}, {XK_Scroll_Lock, VK_SCROLL},
    {XK_semicolon, VK_OEM_1},     {XK_colon, VK_OEM_1},      {XK_equal, VK_OEM_PLUS},
    {XK_plus, VK_OEM_PLUS},       {XK_comma, VK_OEM_COMMA},  {XK_less, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},     {XK_underscore, VK_OEM_MINUS}, {XK_period, VK_OEM_PERIOD},
    {XK_greater, VK_OEM_PERIOD},  {XK_slash, VK_OEM_2},      {XK_question, VK_OEM_2},
    {XK_grave, VK_OEM_3},         {XK_asciitilde, VK_OEM_3}, {XK_bracketleft, VK_OEM_4},
    {XK_braceleft, VK_OEM_4},     {XK_backslash, VK_OEM_5},  {XK_bar, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},  {XK_braceright, VK_OEM_6}, {XK_apostrophe, VK_OEM_7},
    {XK_quotedbl, VK_OEM_7},      {XK_exclam, '1'},          {XK_at, '2'},
    {XK_numbersign, '3'},         {XK_dollar, '4'},          {XK_percent, '5'},
    {XK_asciicircum, '6'},        {XK_ampersand, '7'},       {XK_asterisk, '8'},
    {XK_parenleft, '9'},          {XK_parenright, '0'},
};

}  // namespace

int KeysymToVk(unsigned long keysym) {
  // XK_c is two past XK_a, so it gives 'A' + 2 = 'C', the same key as XK_C, whose keysym already
  // equals its ASCII code.
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<int>('A' + (keysym - XK_a));
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<int>(keysym);
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<int>(keysym);
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<int>(VK_NUMPAD0 + (keysym - XK_KP_0));
  if (keysym >= XK_F1 && keysym <= XK_F24) return static_cast<int>(VK_F1 + (keysym - XK_F1));
  for (const KeyRow& row : kKeys)
    if (row.keysym == keysym) return row.vk;
  return 0;
}

unsigned long VkToKeysym(int vk) {
  if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
  // Digits are settled here, so the table's rows for shifted signs never answer for them: '1'
  // gives XK_1, not XK_exclam.
  if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return XK_KP_0 + (vk - VK_NUMPAD0);
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return XK_F1 + (vk - VK_F1);
  // The table holds only the neutral modifier codes, so a side-specific code such as VK_RSHIFT
  // would find no row there. A neutral code gives the left key.
  switch (vk) {
    case VK_SHIFT:
    case VK_LSHIFT:
      return XK_Shift_L;
    case VK_RSHIFT:
      return XK_Shift_R;
    case VK_CONTROL:
    case VK_LCONTROL:
      return XK_Control_L;
    case VK_RCONTROL:
      return XK_Control_R;
    case VK_MENU:
    case VK_LMENU:
      return XK_Alt_L;
    default:
      break;
  }
  for (const KeyRow& row : kKeys)
    if (row.vk == vk) return row.keysym;
  return 0;
}

int KeysymToSideVk(unsigned long keysym) {
  switch (keysym) {
    case XK_Shift_L:
      return VK_LSHIFT;
    case XK_Shift_R:
      return VK_RSHIFT;
    case XK_Control_L:
      return VK_LCONTROL;
    case XK_Control_R:
      return VK_RCONTROL;
    case XK_Alt_L:
    case XK_Meta_L:
      return VK_LMENU;
    case XK_Alt_R:
    case XK_Meta_R:
    // The level-3 shift (AltGr) counts as the right Alt key.
    case XK_ISO_Level3_Shift:
      return VK_RMENU;
    default:
      return 0;
  }
}

// The keypad keysyms are one block that ends just below XK_F1, so two comparisons are enough.
// XK_KP_Enter and the operators lie inside it too.
bool IsKeypadKeysym(unsigned long keysym) { return keysym >= XK_KP_Space && keysym <= XK_KP_Equal; }

}  // namespace kvp
