void Execute_Ligne() {}
