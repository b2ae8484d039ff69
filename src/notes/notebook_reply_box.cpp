/*
 * Gives each kind of reply its own message box call; only a question can return true, from
 * askYesNo.
 */
#include "notes/notebook_reply_box.h"

#include "platform/message_boxes.h"

bool showNotebookReply(MessageBoxes &messages, const Notebook::Reply &reply)
{
    switch (reply.kind) {
    case Notebook::Reply::Kind::None:
        return false;
    case Notebook::Reply::Kind::Information:
        messages.information(reply.text);
        return false;
    case Notebook::Reply::Kind::Warning:
        messages.warning(reply.text);
        return false;
    case Notebook::Reply::Kind::Question:
        return messages.askYesNo(reply.text);
    }
    // Reached only when kind holds a value outside the four cases.
    return false;
}
