#pragma once

// Registers the builders of the hazards' level-file kinds (thorn vents and their exceptions,
// lasers and switches, rail turrets, alarm robots, drones) and the thorn trap's template.
void RegisterHazardKinds();
