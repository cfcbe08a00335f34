// The list-busy flag: -1 while a list command (block transfer, single read or
// write, parameter clear, parameter help, copy from a file, individual-list
// editing) runs, else 0. Every such command sets it back to 0 on every way out.
#pragma once

extern int ListBusy;
