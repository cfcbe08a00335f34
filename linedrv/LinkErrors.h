/* The error numbers of the serial link (their meanings are listed in
 * linedrv/linedrv.h), shared by the C interface and the link underneath it. */
#ifndef LINEDRV_LINK_ERRORS_H
#define LINEDRV_LINK_ERRORS_H

enum {
    LINEDRV_ERR_TIMEOUT = 0x101,
    LINEDRV_ERR_ARGUMENT = 0x102,
    LINEDRV_ERR_SEND = 0x7D2,
    LINEDRV_ERR_SUM = 0x7D3,
    LINEDRV_ERR_RECEIVE = 0x7D5,
    LINEDRV_ERR_NO_NODE = 0x7D6,
    LINEDRV_ERR_NO_CONNECT = 0x7D7
};

#endif
