REM The serial port: COM1 at 9600 baud, 8 data bits, no parity, one stop bit.
REM It greets the other end and answers every text it receives with the same
REM text in capitals. COM1 is /dev/ttyS0 unless QUILLMARK_COM1 names another device.
DIM R$
LABEL RECEIVED
SERIAL 1
SERIAL_PORT 1, 1
SERIAL_BAUDRATE 1, 9600
SERIAL_DATABITS 1, 8
SERIAL_PARITY 1, 0
SERIAL_STOPBITS 1, 1
SERIAL_OPEN 1
ON_RECEIVE 1, RECEIVED
SERIAL_WRITE 1, "Hello from quillmark" + CHR$(13) + CHR$(10)
PRINT "Waiting for text on COM1..."
END
RECEIVED:
R$ = SERIAL_READ$(1)
PRINT "Received: "; R$
SERIAL_WRITE 1, UPPER$(R$)
RETURN
