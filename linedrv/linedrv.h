/* Linedrv: the serial-link library through which the communication server
 * reaches the drives on a multi-drop serial line (POSIX termios).
 *
 * Every function returns non-zero for success and zero for failure, and leaves a
 * 32-bit error number in its last argument (0 after success). Texts are single
 * bytes; lengths never count a terminator. Calls on one handle must not overlap.
 *
 * Ports
 *   Port n (1 to 10) is the device named by the environment variable
 *   KELDARE_PORTn (for example KELDARE_PORT1=/dev/pts/5); without it port n is
 *   /dev/ttyS(n-1). The line is set raw with the given baud rate, data bits,
 *   parity and stop bits.
 *
 * Frames (every field is printable ASCII except the control characters)
 *   Request, PC to drive:
 *     ENQ station instruction [wait] data sum tag trailer
 *   Replies, drive to PC:
 *     STX station data ETX sum tag trailer     (a read answered with data)
 *     ACK station tag trailer                  (a write accepted)
 *     NAK station error tag trailer            (a request refused)
 *   ENQ 0x05, STX 0x02, ETX 0x03, ACK 0x06, NAK 0x15.
 *   station      two upper-case hexadecimal digits. A value 00..1F addresses that
 *                station with a two-character instruction (short form, mode 0);
 *                64..83 addresses station value-100 with a four-character
 *                instruction (modes 1 to 3). FF, with a four-character
 *                instruction, is answered by whichever drive is on the line (raw
 *                requests only). The reply repeats the station text.
 *   instruction  two or four upper-case hexadecimal characters.
 *   wait         one hexadecimal digit 0..F: the drive waits that many times 10 ms
 *                before it answers. Left out when the wait time is -1; the drive
 *                tells the two cases apart because every data field has an even
 *                number of characters.
 *   data         0 to 250 characters.
 *   sum          the low 8 bits of the sum of the character codes between the
 *                leading control character and the sum (ENQ and STX not counted,
 *                ETX not counted), as two upper-case hexadecimal digits.
 *   tag          one letter G..Z that the link changes with every request; the
 *                drive repeats it in its reply. A reply whose tag is not that of
 *                the request in progress is a late reply to an earlier request
 *                and is thrown away, so it is never taken for the present answer.
 *                The tags of a port follow one sequence for the life of the
 *                process, across InvClose and InvOpen, and the tag of a request
 *                that got no reply is not used again while another is free.
 *   error        one hexadecimal digit: the drive's reason for refusing.
 *   trailer      none, CR, or CR LF, as chosen at InvOpen; the drive answers with
 *                the trailer of the request.
 *
 * Exchange
 *   After a request that got no reply the link first reads the line until it has
 *   been quiet for four character times (at most the time-out). Bytes already
 *   waiting on the line are then discarded and the request is sent.
 *   The link then waits up to the time-out for the reply whose station and tag
 *   match the request; frames of other stations, stale frames and stray bytes
 *   are skipped. A matching reply with a wrong sum ends the exchange at once.
 *
 * Error numbers
 *   0x000..0x00F  the drive refused the request with NAK and this error digit (a
 *                 refusal with digit 0 is a failure too: the zero return tells)
 *   0x101         time-out: no matching reply in time
 *   0x102         bad argument (handle, mode, station or instruction text, length)
 *   0x7D2         the request could not be sent
 *   0x7D3         the matching reply had a wrong sum
 *   0x7D5         receive error: the matching reply was malformed or of the wrong
 *                 kind, or only unreadable bytes arrived before the time-out
 *   0x7D6         no node: only other stations answered before the time-out
 *   0x7D7         the port could not be opened or set up, or another link (of this
 *                 or another program) has it open: a port is one link's at a time
 */
#ifndef LINEDRV_H
#define LINEDRV_H

#include <stdint.h>

#include "linedrv/LinkErrors.h"

#if defined(__GNUC__)
#define LINEDRV_API __attribute__((visibility("default")))
#else
#define LINEDRV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Opens port 1..10 with baud rate, data bits 7 or 8, parity 0 none / 1 odd /
 * 2 even, stop bits 0 one / 2 two, wait time -1..15, trailer 0 none / 1 CR /
 * 2 CR LF and the reply time-out in ms (above 0). On success *handle is the link. */
LINEDRV_API int InvOpen(int32_t port, int32_t baudRate, int32_t dataBits, int32_t parity, int32_t stopBits,
                        int32_t waitTime, int32_t trailer, int32_t timeOutMs, uint32_t* handle, uint32_t* error);

/* Closes the link; the handle is invalid afterwards. */
LINEDRV_API int InvClose(uint32_t handle, uint32_t* error);

/* Sends one request and waits for its data reply. mode 0: short form (station
 * 0..31, two-character instruction); modes 1 to 3: station + 100, four-character
 * instruction. station and code are 0-terminated texts; data has dataLength
 * characters (data may be null when dataLength is 0). On success exactly
 * replyLength (1..250) data characters are in reply, without terminator. */
LINEDRV_API int InvRead(uint32_t handle, int32_t mode, const char* station, const char* code, const char* data,
                        int32_t dataLength, char* reply, int32_t replyLength, uint32_t* error);

/* Sends one request and waits for its acknowledgement. Arguments as InvRead. */
LINEDRV_API int InvWrite(uint32_t handle, int32_t mode, const char* station, const char* code, const char* data,
                         int32_t dataLength, uint32_t* error);

/* Sends a request composed by the caller: controlCode 0 ENQ, 1 ACK, 2 NAK, 3 STX,
 * 4 no control character, in front of the send text; sumCode 0 appends the sum,
 * 1 sends the text without one. The link adds the tag and trailer. The reply,
 * from its control character up to and including its sum or error digit (tag and
 * trailer removed), goes into reply (room for 256 bytes; at most 255 used) with
 * its length in *replyLength. Station, sum and kind of the reply are not checked. */
LINEDRV_API int InvCommandData(uint32_t handle, int32_t controlCode, int32_t sumCode, const char* send,
                               int32_t sendLength, char* reply, int32_t* replyLength, uint32_t* error);

#ifdef __cplusplus
}
#endif

#endif
