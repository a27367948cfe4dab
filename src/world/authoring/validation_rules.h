#pragma once

#include "world/authoring/campaign_under_check.h"

// The rules a campaign must keep, one function each; every one adds what it finds.

namespace twinnel::world {

// Ids and files.
void checkRoomIdsMatchFileNames(const CampaignUnderCheck& check, CampaignProblems& problems);
void checkRoomIdsUnique(const CampaignUnderCheck& check, CampaignProblems& problems);
void checkOnePlayerOfEach(const CampaignUnderCheck& check, CampaignProblems& problems);

// What the game itself accepts.
void checkDescriptionsValid(const CampaignUnderCheck& check, CampaignProblems& problems);
void checkRoomsBuild(const CampaignUnderCheck& check, CampaignProblems& problems);
void checkNoStartingOverlaps(const CampaignUnderCheck& check, CampaignProblems& problems);

// Ids that items name.
void checkDoorDestinationsExist(const CampaignUnderCheck& check, CampaignProblems& problems);
void checkDoorsLeadBack(const CampaignUnderCheck& check, CampaignProblems& problems);
void checkModifiedTargetsExist(const CampaignUnderCheck& check, CampaignProblems& problems);
void checkTeleporterArrivalsExist(const CampaignUnderCheck& check, CampaignProblems& problems);

// Getting everywhere.
void checkRoomsReachable(const CampaignUnderCheck& check, CampaignProblems& problems);
void checkCrownsReachable(const CampaignUnderCheck& check, CampaignProblems& problems);

}  // namespace twinnel::world
