#pragma once
// X11 keysyms to Win32 virtual-key codes, with the meaning of the US layout.

namespace kvp {

// The neutral virtual key of a keysym (VK_SHIFT for both shift keys; letters as
// upper-case ASCII); 0 for keysyms without one.
int KeysymToVk(unsigned long keysym);
// The side-specific key of a modifier keysym (VK_LSHIFT …), else 0.
int KeysymToSideVk(unsigned long keysym);
// A keysym that types the virtual key (the reverse of KeysymToVk); 0 for none.
unsigned long VkToKeysym(int vk);
// True for the keypad keysyms whose meaning Num Lock switches.
bool IsKeypadKeysym(unsigned long keysym);

}  // namespace kvp
