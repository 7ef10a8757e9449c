// The Job Notes panel's preferences: their file and their dialog.
#pragma once

#include "common/modal_dialog.h"

namespace corvane {

struct JobNotesPreferencesOptions {
    bool useDocumentNameAsJobName = true;
    bool useLoginNameAsSenderName = true;
    bool useLoginNameAsRecipientName = true;
};

JobNotesPreferencesOptions RetrieveJobNotesPreferences();
bool StoreJobNotesPreferences(const JobNotesPreferencesOptions& preferences);

/// Starts from the stored preferences. OK stores them and hands them back.
DialogResult RunModalJobNotesPreferencesDialog(const Bundle& bundle, JobNotesPreferencesOptions& preferences);

} // namespace corvane
