#pragma once

// Hands "mailto:" and the author's address to the desktop.
void OpenAuthorMail();
