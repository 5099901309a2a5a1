import Kelvo.Controls
import QtQuick

// The login rows of the three sharing services.
Column {
    SozialNetworkButton {
        objectName: "stravaLogin"
        currentOAuth: SharingAccounts.strava
    }

    SozialNetworkButton {
        objectName: "trainingPeaksLogin"
        currentOAuth: SharingAccounts.trainingPeaks
    }

    SozialNetworkButton {
        objectName: "facebookLogin"
        currentOAuth: SharingAccounts.facebook
    }
}
