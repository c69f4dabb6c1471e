"""Drawing for packaging and delivery: the gift boxes with their patterns and bows."""
