import Pellowick

// Where the links of the widget gallery's texts lead.
HyperlinksData {
    links: ({ rules: "https://pellowick.example/rules" })
}
