/*
 * Maps the backend's JSON replies to structs, with a schema for errors and for paged results.
 * BCResponse::Read parses the text once and takes both the status and the data from that envelope.
 */
#include "Scripts/Framework/Backend/BCResponse.h"

#include "Platform/Services/Backend/BackendClient.h"
#include "Scripts/Framework/Backend/BrainCloudResponse.h"

namespace pw {

const JsonSchema<BCErrorResponse>& BCErrorResponse::Schema() {
    static const JsonSchema<BCErrorResponse> schema{
        {BrainCloudException::StatusCodeKey, &BCErrorResponse::Status},
        {BrainCloudException::ReasonCodeKey, &BCErrorResponse::ReasonCode},
        {BrainCloudException::StatusMessageKey, &BCErrorResponse::StatusMessage},
    };
    return schema;
}

BCResponse BCResponse::Read(std::string_view text) {
    const Json envelope = ParseJson(text);
    const auto outcome = FromJson<BCErrorResponse>(envelope);
    // A reply without data gets a default Json rather than an exception.
    BCResponse response{outcome.Status, envelope.value(BCKey::ResponseData, Json())};
    // The outcome is read for successes too, but kept only for failures: status 403 fills Error
    // with status, reason code and message, while 200 leaves it empty.
    if (outcome.Status != BackendReply::Ok)
        response.Error = outcome;
    return response;
}

const JsonSchema<BCResponsePage>& BCResponsePage::Schema() {
    static const JsonSchema<BCResponsePage> schema{
        {"count", &BCResponsePage::Count},
        {"page", &BCResponsePage::Page},
        {"items", &BCResponsePage::Items},
        {"moreAfter", &BCResponsePage::DoesHaveMorePagesAfter},
        {"moreBefore", &BCResponsePage::DoesHaveMorePagesBefore},
    };
    return schema;
}

const JsonSchema<BCGetPageResponseData>& BCGetPageResponseData::Schema() {
    static const JsonSchema<BCGetPageResponseData> schema{
        {"context", &BCGetPageResponseData::Context},
        {"results", &BCGetPageResponseData::Results},
    };
    return schema;
}

} // namespace pw
