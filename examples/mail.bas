REM Mail: a new message opens in the user's mail program, ready to be sent.
MAIL_SEND "someone@example.org", "Hello & welcome", "Sent from quillmark: 100% sure?"
PRINT "The message is in your mail program."
END
