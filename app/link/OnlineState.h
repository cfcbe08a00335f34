// The ONLINE state of the program: -1 ONLINE, 0 OFFLINE. Set only by the main
// window's ONLINE/OFFLINE switch; read by every part that needs a drive.
#pragma once

extern int OnlineFlag;
