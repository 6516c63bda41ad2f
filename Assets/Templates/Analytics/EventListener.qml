import Pellowick

WorldObject { SkimmoAnalyticsEventListener {} }
