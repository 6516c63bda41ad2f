import Pellowick

WorldObject { SkimmoBirdAnalyticsTracker {} }
