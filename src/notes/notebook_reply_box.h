#pragma once

#include "notes/notebook.h"

class MessageBoxes;

// Shows the notebook's reply in its message box; true only for a question answered Yes.
bool showNotebookReply(MessageBoxes &messages, const Notebook::Reply &reply);
