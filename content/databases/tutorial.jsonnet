// The task list guides the player on this beach, and nothing walks tutorial steps, so there are none.
{ 'tutorial.json': { type: 'TutorialDatabase', tutorialSteps: [] } }
